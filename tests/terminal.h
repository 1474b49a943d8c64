// Runs a real executable on a pseudo-terminal.
#pragma once

#include <termios.h>

#include <string>

#include "tests/process.h"

class Terminal {
 public:
  // Starts the program with a new terminal as its controlling terminal and its three streams.
  explicit Terminal(const std::string& program, const ChildSetup& setup = {});
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal();

  void type(const std::string& keys);

  // All that has appeared so far, echo included, without the terminal's carriage returns.
  std::string screen();

  // Whether the screen comes to show the text within a few seconds.
  bool shows(const std::string& text);

  // Whether the program comes to wait for a single key within a few seconds, and stays there.
  bool waitsForKey();

  // Waits for the program to end and returns its status. Fails the test if the program left the
  // terminal's settings changed or any input unread.
  int finish();

 private:
  termios settings() const;

  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  termios initialSettings_{};
  std::string screen_;
};
