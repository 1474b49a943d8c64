/*
 * Runs a program in a forked child and collects what it wrote and how it ended. run puts temporary
 * files on the three streams, so no pipe can fill up and block the child, and reads them back only
 * after waitFor has returned.
 */
#include "tests/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File fileWith(const std::string& text) {
  File file(std::tmpfile(), std::fclose);
  require(file != nullptr, "tmpfile");
  require(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size(), "fwrite");
  std::rewind(file.get());
  return file;
}

std::string textOf(const File& file) {
  // The child shares the file position and has left it at the end of its output.
  std::rewind(file.get());
  std::string text;
  for (int next; (next = std::fgetc(file.get())) != EOF;) {
    text += static_cast<char>(next);
  }
  return text;
}

}  // namespace

pid_t start(const std::string& program, const ChildSetup& setup) {
  const std::string path = PROGRAM_DIR "/" + program;
  const pid_t child = fork();
  require(child >= 0, "fork");
  if (child == 0) {
    // A new session has no controlling terminal, so _getch returns EOF at once unless the setup
    // attaches one.
    setsid();
    // The alarm stays set across execl.
    alarm(10);
    setup();
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Not exit, which would flush the stdio buffers copied from the tests a second time.
    _exit(127);
  }
  return child;
}

int waitFor(pid_t child) {
  int status = 0;
  require(waitpid(child, &status, 0) == child, "waitpid");
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Outcome run(const std::string& program, const std::string& input, const ChildSetup& setup) {
  const File in = fileWith(input);
  const File out = fileWith("");
  const File err = fileWith("");
  const int status = waitFor(start(program, [&] {
    dup2(fileno(in.get()), STDIN_FILENO);
    dup2(fileno(out.get()), STDOUT_FILENO);
    dup2(fileno(err.get()), STDERR_FILENO);
    if (setup) {
      setup();
    }
  }));
  return {textOf(out), textOf(err), status};
}

void require(bool succeeded, const char* call) {
  if (!succeeded) {
    throw std::system_error(errno, std::generic_category(), call);
  }
}
