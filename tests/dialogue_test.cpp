// Whole runs without a terminal: output, error text and status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "tests/process.h"

namespace {

// The text that a program writes whatever is typed. Standard input is a file here, so nothing is
// echoed and the prompts follow one another directly.
struct Program {
  std::string name;
  std::string prompts;
  std::string readError;
};

// All three prompts are expected even if the first length fails: main goes on asking, while
// readReal returns 0 at once on a failed std::cin.
const Program threesides{"threesides",
                         "Obliczamy pole trojkata wzorem Herona\n\n"
                         "Podaj dlugosc boku a trojkata:\n"
                         "Podaj dlugosc boku b trojkata:\n"
                         "Podaj dlugosc boku c trojkata:\n",
                         "Blad: nie udalo sie wczytac dlugosci. Oczekiwano liczby, np. 2.5.\n"};

// The only one of the three that reads whole numbers, so its error text is the one for
// Number::whole.
const Program baseheight{
    "baseheight",
    "*****Program liczacy pole trojkata.*****\n\n"
    "Podaj dlugosc podstawy trojkata.\n"
    "Podaj wysokosc trojkata.\n",
    "Blad: nie udalo sie wczytac dlugosci. Oczekiwano liczby calkowitej, np. 3.\n"};

const Program oneside{"oneside",
                      "*****Program liczacy pole trojkata rownobocznego.*****\n\n"
                      "Podaj dlugosc boku \"A\" trojkatu rownobocznego.\n",
                      "Blad: nie udalo sie wczytac dlugosci. Oczekiwano liczby, np. 2.5.\n"};

const std::string writeError = "Blad: nie udalo sie wypisac wyniku.\n";

// EXPECT rather than ASSERT, so that one failure shows all three differences: the error text often
// explains a wrong status.
void expectOutcome(const Outcome& actual, const Outcome& expected) {
  EXPECT_EQ(actual.output, expected.output);
  EXPECT_EQ(actual.errors, expected.errors);
  EXPECT_EQ(actual.status, expected.status);
}

// Each case is an input and what stands between `before` and `after` in the last line.
void expectResults(const Program& program, const std::string& before, const std::string& after,
                   const std::vector<std::pair<std::string, std::string>>& cases) {
  for (const auto& [input, result] : cases) {
    // Cut to 80 characters because one of the inputs is more than 100000 characters long.
    SCOPED_TRACE(input.substr(0, 80));
    expectOutcome(run(program.name, input), {program.prompts + before + result + after, "", 0});
  }
}

// A failed read must leave the prompts alone on the output, with no result line after them, and
// end with status 1.
void expectUnreadable(const Program& program, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    expectOutcome(run(program.name, input), {program.prompts, program.readError, 1});
  }
}

// For 2 3 4, s is 4.5 and the product 4.5 * 2.5 * 1.5 * 0.5 = 8.4375, whose root is 2.90474. The
// last case mixes kinds of white space and leaves a fourth number unread, which is no error.
TEST(Threesides, GivesTheArea) {
  expectResults(threesides, "Pole trojkata o bokach ", "\n",
                {
                    {"3\n4\n5\n", "3,4,5 wynosi 6"},
                    {"2 3 4", "2,3,4 wynosi 2.90474"},
                    {"\n 2.50\t2.5\r\n\n3.0 9\n", "2.5,2.5,3 wynosi 3"},
                });
}

// Three equal sides a give the product 0.1875 * a^4. For 1.7e77 that is 1.57e308, which a double
// still holds; for 1.8e77 it is 1.97e308, which becomes inf. At the low end 2e-81 gives 3e-324,
// rounded to the smallest double, 4.94e-324, and 1e-81 gives 0. With 1.2e308 s itself is already
// inf.
TEST(Threesides, RoundsTheProductOnceBeforeTheRoot) {
  expectResults(threesides, "Pole trojkata o bokach ", "\n",
                {
                    {"1.7e77 1.7e77 1.7e77", "1.7e+77,1.7e+77,1.7e+77 wynosi 1.25141e+154"},
                    {"1.8e77 1.8e77 1.8e77", "1.8e+77,1.8e+77,1.8e+77 wynosi inf"},
                    {"1.2e308 1.2e308 1.2e308", "1.2e+308,1.2e+308,1.2e+308 wynosi inf"},
                    {"2e-81 2e-81 2e-81", "2e-81,2e-81,2e-81 wynosi 2.22276e-162"},
                    {"1e-81 1e-81 1e-81", "1e-81,1e-81,1e-81 wynosi 0"},
                    {"1 1 2.222e-16", "1,1,2.222e-16 wynosi 2.22045e-16"},
                });
}

// A flat triangle counts as none: 1 2 3 gives s = 3 and s - c = 0. Each side takes its turn as the
// longest, since each difference has its own check. For 1 1 2.221e-16 an 80-bit long double rounds
// the sum to 2 + 2^-52. Half of it lies midway between 1 and the next double and goes to the even
// one, 1, so s - a is 0. The 2.222e-16 of the test above is just enough to round up.
TEST(Threesides, RejectsWhatIsNoTriangle) {
  expectResults(threesides, "Liczby ", " nie sa dlugosciami bokow zadnego trojkata.\n",
                {
                    {"3 1 2", "3 , 1 i 2"},
                    {"1 3 2", "1 , 3 i 2"},
                    {"1 2 3", "1 , 2 i 3"},
                    {"5 1 1", "5 , 1 i 1"},
                    {"0 0 0", "0 , 0 i 0"},
                    {"-3 -4 -5", "-3 , -4 i -5"},
                    // With a sum in plain doubles each of these would pass.
                    {"0.1 0.2 0.3", "0.1 , 0.2 i 0.3"},
                    {"1e308 1e308 1", "1e+308 , 1e+308 i 1"},
                    {"1 1 2.221e-16", "1 , 1 i 2.221e-16"},
                });
}

TEST(Baseheight, GivesTheAreaWithoutALineEnd) {
  expectResults(baseheight, "Pole trojkata o wymiarach: wysokosc ", "",
                {
                    {"3\n5\n", "5, dlugosc podstawy 3 wynosi 7.5"},
                    {"-3 5", "5, dlugosc podstawy -3 wynosi -7.5"},
                    {"0 -5", "-5, dlugosc podstawy 0 wynosi -0"},
                    {"\n +010\t-0 7", "0, dlugosc podstawy 10 wynosi 0"},
                    {"3 12.7", "12, dlugosc podstawy 3 wynosi 18"},
                    {"2000 999", "999, dlugosc podstawy 2000 wynosi 999000"},
                    {"1999999 1", "1, dlugosc podstawy 1999999 wynosi 1e+06"},
                    {"-2147483648 2147483647",
                     "2147483647, dlugosc podstawy -2147483648 wynosi -2.30584e+18"},
                });
}

TEST(Oneside, GivesTheArea) {
  expectResults(oneside, "Pole trojkata rownobocznego o dlugosci boku A = ", "\n",
                {
                    {"2\n", "2 wynosi: 1.73205"},
                    {"-2", "-2 wynosi: 1.73205"},
                    {"-0", "-0 wynosi: 0"},
                    {"3.14159265", "3.14159 wynosi: 4.27366"},
                    {"1000000", "1e+06 wynosi: 4.33013e+11"},
                    {"1.1e154", "1.1e+154 wynosi: inf"},
                });
}

// An underflow is accepted, unlike an overflow: 1e-400 is read as 0, and 5e-324 as the smallest
// double, whose square is then 0. The last case is a 2 with 100000 zeros, scaled back to 2, so the
// text must not be cut at some length.
TEST(ReadingReals, AcceptsEveryDecimalForm) {
  expectResults(oneside, "Pole trojkata rownobocznego o dlugosci boku A = ", "\n",
                {
                    {"-.5", "-0.5 wynosi: 0.108253"},
                    {"+2.", "2 wynosi: 1.73205"},
                    {"007.50", "7.5 wynosi: 24.357"},
                    {"1.e4", "10000 wynosi: 4.33013e+07"},
                    {"1E+04", "10000 wynosi: 4.33013e+07"},
                    {"1e-400", "0 wynosi: 0"},
                    {"5e-324", "4.94066e-324 wynosi: 0"},
                    {"2" + std::string(100000, '0') + "e-100000", "2 wynosi: 1.73205"},
                });
}

TEST(ReadingReals, StopsAtTheFirstForeignCharacterAndLeavesItUnread) {
  expectResults(threesides, "Pole trojkata o bokach ", "\n",
                {
                    {"0.3.4.5", "0.3,0.4,0.5 wynosi 0.06"},
                    {"3e0+4+5-1", "3,4,5 wynosi 6"},
                    {"3 4 5e0e3", "3,4,5 wynosi 6"},
                    {"3 4 5,9", "3,4,5 wynosi 6"},
                    {"3 4 5\xc4\x85", "3,4,5 wynosi 6"},
                });
}

TEST(UnreadableLength, IsReportedInsteadOfAResult) {
  // These fail in different ways. For abc, inf and nan no character is collected at all; for +-1
  // the lone + is no number; in 1e5.5 strtod stops at the second part's point; 1e400 overflows to
  // inf.
  expectUnreadable(oneside, {"", " \n", "abc", "-", "+-1", ".", "e5", "1e", "1e+\n", "1e5.5",
                             "1e5.", "inf", "nan", "1e400", "-1e400"});
  // The failure may come one read late: 2,5 gives 2 and leaves the comma for the second read, and
  // 0x4 gives 0 and leaves the x for the third.
  expectUnreadable(threesides, {"x 4 5", "1e400 4 5", "2,5 3 4", "3 0x4 5", "3 4 x", "3 4"});
  // Here 12.7 gives 12, and .7 then fails as the height. The last two inputs are one beyond either
  // end of the 32-bit range.
  expectUnreadable(baseheight,
                   {"", "3", "x 5", "3 -", "12.7 5", "0x1A 5", "2147483648 1", "1 -2147483649"});
}

TEST(LostOutput, IsReported) {
  // run calls the setup after it has put its files on the streams, so this replaces the output
  // file, which stays empty. Every write to /dev/full fails for lack of space.
  const ChildSetup fullDisk = [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); };
  const ChildSetup closedOutput = [] { close(STDOUT_FILENO); };
  for (const Program& program : {threesides, baseheight, oneside}) {
    SCOPED_TRACE(program.name);
    // The same input suits all three programs, since those that need fewer numbers leave the rest
    // unread.
    expectOutcome(run(program.name, "3 4 5", fullDisk), {"", writeError, 1});
    expectOutcome(run(program.name, "3 4 5", closedOutput), {"", writeError, 1});
    // Both failures are reported, the read error first, and the status is still 1.
    expectOutcome(run(program.name, "x", fullDisk), {"", program.readError + writeError, 1});
  }
}

// The result of baseheight has no line end and stays in the buffer until reportFailures flushes
// it. Without that flush before the check, the loss of the final 5 of 7.5 would go unnoticed.
TEST(LostOutput, IsReportedForTheVeryLastByte) {
  const std::string allButLastByte =
      baseheight.prompts + "Pole trojkata o wymiarach: wysokosc 5, dlugosc podstawy 3 wynosi 7.";
  const ChildSetup limitFileSize = [&] {
    // The limit holds for the error file too, so the message has to be shorter than this output.
    const rlimit limit{allButLastByte.size(), allButLastByte.size()};
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default the signal would kill the program at the limit. Ignored, which execl preserves,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
  };
  expectOutcome(run("baseheight", "3 5", limitFileSize), {allButLastByte, writeError, 1});
}

}  // namespace
