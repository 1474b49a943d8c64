/*
 * Plays the user at a pseudo-terminal: the test types and reads at the master end, while the
 * program has the slave end as its terminal. The test keeps the slave open as well, to watch the
 * settings there and to look for unread input after the program has ended. finish compares those
 * settings with the ones saved before the start.
 */
#include "tests/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;

namespace {

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  return condition();
}

// Takes only what is there already: poll has a timeout of 0, so read is not called when it would
// block.
std::string readAvailable(int descriptor) {
  std::string text;
  pollfd request{descriptor, POLLIN, 0};
  for (char next; poll(&request, 1, 0) == 1 && read(descriptor, &next, 1) == 1;) {
    text += next;
  }
  return text;
}

// termios has no comparison of its own, so its flags and control characters are compared one by
// one.
auto comparable(const termios& settings) {
  return std::tuple(settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag,
                    std::vector<cc_t>(settings.c_cc, settings.c_cc + NCCS));
}

}  // namespace

Terminal::Terminal(const std::string& program, const ChildSetup& setup) {
  // O_CLOEXEC keeps the master out of the program. If the program held a copy, closing ours would
  // not hang up the terminal.
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  require(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0, "posix_openpt");
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  require(slave_ >= 0, "open");
  initialSettings_ = settings();

  child_ = start(program, [&] {
    // This needs a session leader without a terminal, which start provides by calling setsid
    // before the setup.
    ioctl(slave_, TIOCSCTTY, 0);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      dup2(slave_, stream);
    }
    if (setup) {
      setup();
    }
  });
}

Terminal::~Terminal() {
  close(slave_);
  close(master_);  // The hang-up ends a program that a failed test left running.
}

void Terminal::type(const std::string& keys) {
  require(write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size()), "write");
}

std::string Terminal::screen() {
  // Reading consumes the output, so it is gathered in screen_ over all calls.
  screen_ += readAvailable(master_);
  screen_.erase(std::remove(screen_.begin(), screen_.end(), '\r'), screen_.end());
  return screen_;
}

bool Terminal::shows(const std::string& text) {
  return eventually([&] { return screen().find(text) != std::string::npos; });
}

// The sign of the wait is that readKey has switched off ICANON. The second look, 50 ms later,
// catches a program that did not stay in it.
bool Terminal::waitsForKey() {
  const auto takesSingleKeys = [&] { return (settings().c_lflag & ICANON) == 0; };
  if (!eventually(takesSingleKeys)) {
    return false;
  }
  std::this_thread::sleep_for(50ms);
  return takesSingleKeys();
}

int Terminal::finish() {
  // The settings are checked only after the end, since the program restores them after it has read
  // the key.
  const int status = waitFor(child_);

  termios now = settings();
  EXPECT_EQ(comparable(now), comparable(initialSettings_));

  // Like a shell's line editor, read without waiting for a whole line.
  now.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  require(tcsetattr(slave_, TCSANOW, &now) == 0, "tcsetattr");
  EXPECT_EQ(readAvailable(slave_), "") << "left behind for the shell";
  return status;
}

termios Terminal::settings() const {
  termios result{};
  require(tcgetattr(slave_, &result) == 0, "tcgetattr");
  return result;
}
