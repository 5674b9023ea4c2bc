/*
 * Pins the tables of skill ranks and of training rates row by row, at the edges where a wrong
 * bound would show.
 */
#include <gtest/gtest.h>

#include "catalog/skill_rule_service.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

TEST(SkillRanks, EachRankHasItsNameRequirementAndBonus) {
  // Ranks outside 0 to 8 answer as the nearest one: -1 like 0, and 9 like 8.
  const struct {
    int rank;
    std::string_view name;
    std::int64_t requirement;
    int bonus;
  } ranks[] = {{-1, "凡阶", 200, 0},    {0, "凡阶", 200, 0},      {1, "黄阶", 500, 3},     {2, "玄阶", 800, 10},
               {3, "地阶", 1'200, 19},  {4, "天阶", 2'000, 30},   {5, "皇阶", 5'000, 43},  {6, "圣阶", 10'000, 58},
               {7, "仙阶", 60'000, 75}, {8, "神阶", 100'000, 94}, {9, "神阶", 100'000, 94}};
  for (const auto& one : ranks) {
    EXPECT_EQ(SkillRuleService::GetRankName(one.rank), one.name) << one.rank;
    EXPECT_EQ(SkillRuleService::GetTrainingRequirement(one.rank), one.requirement) << one.rank;
    EXPECT_EQ(SkillRuleService::GetRankDamageBonus(one.rank), one.bonus) << one.rank;
  }
}

TEST(SkillRates, EachRowSpansItsWeightAndItsRates) {
  // The first and the last draw of each row's share of the 14,090,001, and the lowest and the highest rate it gives.
  const struct {
    std::int64_t firstDraw, lastDraw;
    int min, max;
  } rows[] = {{0, 9'484'399, 1, 15},
              {9'484'400, 12'542'199, 16, 28},
              {12'542'200, 13'542'199, 29, 55},
              {13'542'200, 14'043'199, 56, 70},
              {14'043'200, 14'073'199, 71, 90},
              {14'073'200, 14'089'999, 91, 99},
              {14'090'000, 14'090'000, 100, 100}};
  for (const auto& row : rows) {
    // Two rolls of two values each: the draw that picks the row, then the rate within it. Rows
    // join without a gap, so 9,484,399 still gives at most 15 and 9,484,400 at least 16. The last
    // row is a single draw.
    ScriptedRandom random{row.firstDraw, row.min, row.lastDraw, row.max};
    EXPECT_EQ(SkillRuleService::RollRate(random), row.min);
    EXPECT_EQ(SkillRuleService::RollRate(random), row.max);
  }
}

}  // namespace
}  // namespace Halvenor
