// The area functions to the last bit, where six printed digits would hide a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

long double oblicz(double podstawa, double wysokosc);
double oblicz(double bok);

namespace {

TEST(BaseheightOblicz, IsExactAndLeavesTheRoundingToItsCaller) {
  EXPECT_EQ(oblicz(94906267, 94906267), 4503599757937644.5L);
  EXPECT_EQ(oblicz(134217729, 67108867), 4503599862251521.5L);
  EXPECT_EQ(oblicz(2147483647, 2147483647), 2305843007066210304.5L);
}

TEST(OnesideOblicz, RoundsAfterEachStep) {
  const std::pair<double, double> cases[] = {
      {1, 0.4330127018922193},
      {0.1, 0.004330127018922194},
      // The square is rounded twice: to a long double, which lands on a tie, and then to even.
      {47.21, 965.0918250754182},
      // The same befalls the product with the root.
      {227.11, 22334.341409590364},
      // The product overflows before the division could bring it back.
      {1.0187730931532793e154, 4.4942328371557893e307},
      {1.0187730931532794e154, HUGE_VAL},
      // Every step loses bits below the normal range.
      {1e-160, 876 * 0x1p-1074},
      {2.722312378772631e-162, 0x1p-1074},
      {2.7223123787726303e-162, 0},
  };
  for (const auto& [side, area] : cases) {
    EXPECT_EQ(oblicz(side), area) << "side " << side << ", off by " << oblicz(side) - area;
  }
}

}  // namespace
