#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "console/console.h"

namespace {

// The given settings, changed so that every key arrives at once and unseen, even those that the
// terminal would act on itself: Ctrl-C (ISIG), Ctrl-V (IEXTEN), Ctrl-S (IXON).
termios forSingleKeys(termios settings) {
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

int readKey(int terminal) {
  // tcdrain holds a background job until it is brought to the foreground. Before that, the
  // settings we would save, and later restore, are those of the shell's line editor.
  termios saved{};
  if (tcdrain(terminal) != 0 || tcgetattr(terminal, &saved) != 0) {
    return EOF;
  }

  // TCSANOW keeps a key that was typed ahead. The Enter after the last number is not among those:
  // standard input took it with the rest of that line.
  const termios singleKeys = forSingleKeys(saved);
  if (tcsetattr(terminal, TCSANOW, &singleKeys) != 0) {
    return EOF;
  }

  unsigned char byte = 0;
  const int key = read(terminal, &byte, 1) == 1 ? byte : EOF;

  // An arrow or a Polish letter has more bytes, which lag behind on a slow line. Let them arrive,
  // so that TCSAFLUSH discards them and the shell does not get them.
  if (key == '\x1b' || key >= 0x80) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  tcsetattr(terminal, TCSAFLUSH, &saved);
  return key;
}

}  // namespace

int _getch() {
  const int terminal = open("/dev/tty", O_RDONLY);
  if (terminal < 0) {
    return EOF;
  }
  const int key = readKey(terminal);
  close(terminal);
  return key;
}
