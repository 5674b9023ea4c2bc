/*
 * Checks the range and evenness of seeded draws, then uses scripted draws to fix the exact limits
 * of the percent and weighted rolls.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "support/scripted_random.h"

namespace Halvenor {
namespace {

TEST(Random, CoversItsRangeEvenlyWithBothEnds) {
  SeededRandom random(1);
  std::map<std::int64_t, int> counts;
  for (int i = 0; i < 30'000; ++i) ++counts[random.Between(-1, 1)];
  ASSERT_EQ(counts.size(), 3U);
  for (const std::int64_t value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10'000, 300);
}

TEST(Random, ACertainOrImpossibleChanceDrawsNothing) {
  // Had the rolls at 100 or 0 percent taken a draw, 30 and 31 would not be left for the last two.
  // At 30 percent, a draw of 30 still succeeds and 31 fails.
  ScriptedRandom random{30, 31};
  EXPECT_TRUE(RollPercent(random, 100));
  EXPECT_FALSE(RollPercent(random, 0));
  EXPECT_TRUE(RollPercent(random, 30));
  EXPECT_FALSE(RollPercent(random, 30));
}

TEST(Random, AWeightedRollTakesTheRowWhoseRunningSumExceedsTheDraw) {
  constexpr std::array kWeights{2, 0, 3};
  // The running sums are 2, 2 and 5: draw 1 takes the first row, while 2 and 4 take the third, so
  // a row of weight 0 is never chosen.
  ScriptedRandom random{1, 2, 4};
  for (const int expected : {2, 3, 3}) EXPECT_EQ(RollWeighted(random, kWeights, std::identity{}), expected);
}

}  // namespace
}  // namespace Halvenor
