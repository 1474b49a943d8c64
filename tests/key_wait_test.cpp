// The programs at a terminal, and the key wait that ends each of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/terminal.h"

namespace {

// Each number is typed only after its prompt has appeared, so that its echo lands in a known
// place. The result has no line end, so it is on screen only if it was flushed before the wait.
TEST(KeyWait, BeginsWithTheWholeDialogueOnScreen) {
  Terminal terminal("baseheight");
  ASSERT_TRUE(terminal.shows("podstawy trojkata.\n"));
  terminal.type("3\r");
  ASSERT_TRUE(terminal.shows("wysokosc trojkata.\n"));
  terminal.type("5\r");
  ASSERT_TRUE(terminal.waitsForKey());
  EXPECT_EQ(terminal.screen(),
            "*****Program liczacy pole trojkata.*****\n\n"
            "Podaj dlugosc podstawy trojkata.\n3\n"
            "Podaj wysokosc trojkata.\n5\n"
            "Pole trojkata o wymiarach: wysokosc 5, dlugosc podstawy 3 wynosi 7.5");
  terminal.type("x");
  EXPECT_EQ(terminal.finish(), 0);
}

// Status 0 also shows that Ctrl-C arrived as a byte: as a signal it would give 130.
TEST(KeyWait, EndsAtAnyKeyWithoutEcho) {
  // A letter, Enter, Ctrl-C, Ctrl-D, Ctrl-S, Ctrl-Z, Escape, an arrow and a Polish letter.
  for (const std::string key :
       {"x", "\r", "\x03", "\x04", "\x13", "\x1a", "\x1b", "\x1b[A", "\xc4\x85"}) {
    SCOPED_TRACE(testing::PrintToString(key));
    Terminal terminal("oneside");
    terminal.type("2\r");
    ASSERT_TRUE(terminal.waitsForKey());
    const std::string before = terminal.screen();
    terminal.type(key);
    EXPECT_EQ(terminal.finish(), 0);
    // Compared after the end, when an echo of the key would have had time to appear.
    EXPECT_EQ(terminal.screen(), before);
  }
}

// The gap of 10 ms is well within the 100 ms that readKey waits before it discards the rest.
// finish then checks that no byte was left.
TEST(KeyWait, TakesTheWholeOfAKeyThatArrivesInPieces) {
  for (const std::string key : {"\x1b[A", "\xc4\x85"}) {
    Terminal terminal("oneside");
    terminal.type("2\r");
    ASSERT_TRUE(terminal.waitsForKey());
    terminal.type(key.substr(0, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    terminal.type(key.substr(1));
    EXPECT_EQ(terminal.finish(), 0);
  }
}

TEST(KeyWait, TakesAKeyTypedAhead) {
  Terminal terminal("oneside");
  // The x reaches the terminal before the program asks for a key, so it must survive the change of
  // settings. There is no waitsForKey here, because the wait may be over before it could be seen.
  terminal.type("2\rx");
  EXPECT_EQ(terminal.finish(), 0);
}

// The first read takes the 2 and the second fails at the comma. The third returns at once, so
// nothing more has to be typed before the key wait.
TEST(KeyWait, FollowsAFailedReadThatSkipsTheLaterOnes) {
  Terminal terminal("threesides");
  ASSERT_TRUE(terminal.shows("boku a trojkata:\n"));
  terminal.type("2,5\r");
  ASSERT_TRUE(terminal.waitsForKey());
  EXPECT_EQ(terminal.screen(),
            "Obliczamy pole trojkata wzorem Herona\n\n"
            "Podaj dlugosc boku a trojkata:\n2,5\n"
            "Podaj dlugosc boku b trojkata:\n"
            "Podaj dlugosc boku c trojkata:\n"
            "Blad: nie udalo sie wczytac dlugosci. Oczekiwano liczby, np. 2.5.\n");
  terminal.type("x");
  EXPECT_EQ(terminal.finish(), 1);
}

// The key comes from /dev/tty, so neither an ended input nor a closed output may end the wait
// early. Standard error is still the terminal and shows both messages.
TEST(KeyWait, ReadsTheTerminalWhateverBecameOfInputAndOutput) {
  Terminal terminal("oneside", [] {
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    close(STDOUT_FILENO);
  });
  ASSERT_TRUE(terminal.waitsForKey());
  terminal.type("x");
  EXPECT_EQ(terminal.finish(), 1);
  EXPECT_EQ(terminal.screen(),
            "Blad: nie udalo sie wczytac dlugosci. Oczekiwano liczby, np. 2.5.\n"
            "Blad: nie udalo sie wypisac wyniku.\n");
}

}  // namespace
