// The area of a triangle from its three sides, by Heron's formula.
#include <cmath>
#include <iostream>

#include "console/console.h"

int main() {
  std::cout << "Obliczamy pole trojkata wzorem Herona" << std::endl << std::endl;

  std::cout << "Podaj dlugosc boku a trojkata:" << std::endl;
  const double a = console::readReal();
  std::cout << "Podaj dlugosc boku b trojkata:" << std::endl;
  const double b = console::readReal();
  std::cout << "Podaj dlugosc boku c trojkata:" << std::endl;
  const double c = console::readReal();

  if (std::cin) {
    // The sum is formed in long double and rounded to a double only as s. Rounded after each
    // addition, or not at all, it would make a triangle of 0.1 0.2 0.3. volatile makes 32-bit x86
    // round too, where a double in a register may keep extra bits.
    const volatile double s = static_cast<double>((static_cast<long double>(a) + b + c) / 2.0);
    const long double sa = static_cast<long double>(s) - a;
    const long double sb = static_cast<long double>(s) - b;
    const long double sc = static_cast<long double>(s) - c;

    if (sa <= 0 || sb <= 0 || sc <= 0) {
      std::cout << "Liczby " << a << " , " << b << " i " << c
                << " nie sa dlugosciami bokow zadnego trojkata." << std::endl;
    } else {
      // The product is rounded once, before the root: three sides of 1.8e77 give inf.
      const volatile double iloczyn = static_cast<double>(sa * s * sb * sc);
      const double pole = std::sqrt(iloczyn);
      std::cout << "Pole trojkata o bokach " << a << "," << b << "," << c << " wynosi " << pole
                << std::endl;
    }
  }

  const int status = console::reportFailures(console::Number::real);
  _getch();
  return status;
}
