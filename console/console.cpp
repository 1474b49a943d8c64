#include "console/console.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace console {
namespace {

bool isExponentLetter(int character) {
  return character == 'e' || character == 'E';
}

// Takes from std::cin the characters that can belong to a real. Unlike operator>> it takes a point
// after the exponent too, so that 1e5.5 fails instead of passing for the two numbers 1e5 and .5.
std::string collectReal() {
  std::string text;
  bool hasPoint = false;
  bool hasExponent = false;
  for (;;) {
    const int next = std::cin.peek();
    const bool isSign = next == '+' || next == '-';
    const bool signFits = text.empty() || isExponentLetter(text.back());
    if (next == '.' && !hasPoint) {
      hasPoint = true;
    } else if (isExponentLetter(next) && !hasExponent && !text.empty()) {
      hasExponent = true;
    } else if (!std::isdigit(next) && !(isSign && signFits)) {
      return text;
    }
    text += static_cast<char>(std::cin.get());
  }
}

}  // namespace

double readReal() {
  const std::istream::sentry whiteSpaceSkipped(std::cin);
  if (!whiteSpaceSkipped) {
    return 0;
  }

  const std::string text = collectReal();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Not errno: ERANGE also stands for an underflow, and 1e-400 is a good 0.
  if (text.empty() || *end != '\0' || std::isinf(value)) {
    std::cin.setstate(std::ios::failbit);
    return 0;
  }
  return value;
}

int reportFailures(Number expected) {
  // A last line without a line end is only written here, so only now can its loss show.
  std::cout.flush();

  if (!std::cin) {
    std::cerr << "Blad: nie udalo sie wczytac dlugosci. "
              << (expected == Number::whole ? "Oczekiwano liczby calkowitej, np. 3."
                                            : "Oczekiwano liczby, np. 2.5.")
              << std::endl;
  }
  if (!std::cout) {
    std::cerr << "Blad: nie udalo sie wypisac wyniku." << std::endl;
  }
  return std::cin && std::cout ? 0 : 1;
}

}  // namespace console
