// The area of a triangle from its base and height, both whole numbers.
#include <cstdint>
#include <iostream>

#include "console/console.h"

// Returns base * height / 2 for the caller to round. It is exact for any two 32-bit whole numbers,
// even where a double is not: 94906267 twice gives 4503599757937644.5.
long double oblicz(double podstawa, double wysokosc) {
  return static_cast<long double>(podstawa) * wysokosc * 0.5;
}

int main() {
  std::cout << "*****Program liczacy pole trojkata.*****" << std::endl << std::endl;

  std::cout << "Podaj dlugosc podstawy trojkata." << std::endl;
  std::int32_t podstawa = 0;
  std::cin >> podstawa;
  std::cout << "Podaj wysokosc trojkata." << std::endl;
  std::int32_t wysokosc = 0;
  std::cin >> wysokosc;

  if (std::cin) {
    const double pole = static_cast<double>(oblicz(podstawa, wysokosc));
    // This line has no line end, on purpose.
    std::cout << "Pole trojkata o wymiarach: wysokosc " << wysokosc << ", dlugosc podstawy "
              << podstawa << " wynosi " << pole;
  }

  const int status = console::reportFailures(console::Number::whole);
  _getch();
  return status;
}
