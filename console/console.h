// What the programs need from the console beyond the standard streams.
#pragma once

namespace console {

// Reads a decimal real such as -.5 or 1E+05 from std::cin, skipping white space before it and
// leaving the first foreign character unread. If there is no such number or it overflows, or if
// std::cin had already failed or ended, puts std::cin into its failed state and returns 0.
double readReal();

// The kind of number that a program asks for.
enum class Number { real, whole };

// Flushes std::cout, then tells on std::cerr if a length could not be read and if output was lost.
// Returns the exit status: 1 after either failure, otherwise 0.
[[nodiscard]] int reportFailures(Number expected);

}  // namespace console

// Waits for one key at the console, never on standard input, and returns its first byte without
// echoing it. Windows has it in its runtime; ours, in getch_posix.cpp, returns EOF at once when
// there is no controlling terminal.
extern "C" int _getch();
