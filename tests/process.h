// Runs the real executables.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// Called in the child just before the program starts, to change its surroundings.
using ChildSetup = std::function<void()>;

// Starts a program detached from the terminal that the tests run in. One that hangs is ended by
// SIGALRM after ten seconds.
pid_t start(const std::string& program, const ChildSetup& setup);

// Waits for the program and returns its status as a shell would: 128 + N after signal N.
int waitFor(pid_t child);

struct Outcome {
  std::string output;
  std::string errors;
  int status;
};

// Runs a program to its end, without a terminal and with files for its three streams.
Outcome run(const std::string& program, const std::string& input, const ChildSetup& setup = {});

// Throws, and so fails the test, if a system call of the tests' own did not succeed.
void require(bool succeeded, const char* call);
