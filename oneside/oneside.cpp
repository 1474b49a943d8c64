// The area of an equilateral triangle from its side.
#include <cmath>
#include <iostream>

#include "console/console.h"

// Returns side * side * sqrt(3) / 4.
double oblicz(double bok) {
  // Each step is formed in long double and then rounded to a double: side 47.21 gives
  // 965.0918250754182, where plain doubles give ...185. volatile makes 32-bit x86 round too, where
  // a double in a register may keep extra bits.
  volatile double pole = static_cast<double>(static_cast<long double>(bok) * bok);
  pole = static_cast<double>(std::sqrt(3.0) * static_cast<long double>(pole));
  pole = static_cast<double>(static_cast<long double>(pole) / 4.0);
  return pole;
}

int main() {
  std::cout << "*****Program liczacy pole trojkata rownobocznego.*****" << std::endl << std::endl;

  std::cout << "Podaj dlugosc boku \"A\" trojkatu rownobocznego." << std::endl;
  const double bok = console::readReal();

  if (std::cin) {
    const double pole = oblicz(bok);
    std::cout << "Pole trojkata rownobocznego o dlugosci boku A = " << bok << " wynosi: " << pole
              << std::endl;
  }

  const int status = console::reportFailures(console::Number::real);
  _getch();
  return status;
}
