/*
 * Answers questions about skills from two constant tables, one of ranks and one of weighted rate
 * ranges, and keeps no state. Id lookups trim the id and search `kBuiltInSkills`, while the rank
 * getters share one clamped row lookup, so no rank can read outside the table. A new book rolls
 * over all the rate ranges. Rerolls leave out the perfect range and give 100 by count instead, so
 * the caller has to keep the number of completed rerolls.
 */
#include "catalog/skill_rule_service.h"

#include "base/arithmetic.h"
#include "base/lookup.h"
#include "base/text.h"

namespace Halvenor::SkillRuleService {
namespace {

struct Rank {
  std::string_view name;
  std::int64_t trainingRequirement;
  int damageBonus;
};

// Each requirement is the price of leaving that rank alone, not a running total from the lowest
// rank.
constexpr std::array<Rank, kMaxRank + 1> kRanks{{
    {.name = "凡阶", .trainingRequirement = 200, .damageBonus = 0},
    {.name = "黄阶", .trainingRequirement = 500, .damageBonus = 3},
    {.name = "玄阶", .trainingRequirement = 800, .damageBonus = 10},
    {.name = "地阶", .trainingRequirement = 1'200, .damageBonus = 19},
    {.name = "天阶", .trainingRequirement = 2'000, .damageBonus = 30},
    {.name = "皇阶", .trainingRequirement = 5'000, .damageBonus = 43},
    {.name = "圣阶", .trainingRequirement = 10'000, .damageBonus = 58},
    {.name = "仙阶", .trainingRequirement = 60'000, .damageBonus = 75},
    {.name = "神阶", .trainingRequirement = 100'000, .damageBonus = 94},
}};

struct RateRange {
  int min;
  int max;
  int weight;
};

// The ranges cover 1 to 100 without gaps, and the weights add up to 14,090,001. The perfect range
// has to stay last, because `RollRateBelowPerfect` drops the last row.
constexpr auto kRateRanges = std::to_array<RateRange>({
    {.min = 1, .max = 15, .weight = 9'484'400},
    {.min = 16, .max = 28, .weight = 3'057'800},
    {.min = 29, .max = 55, .weight = 1'000'000},
    {.min = 56, .max = 70, .weight = 501'000},
    {.min = 71, .max = 90, .weight = 30'000},
    {.min = 91, .max = 99, .weight = 16'800},
    {.min = 100, .max = 100, .weight = 1},
});

const Rank& RankRow(int rank) { return kRanks[static_cast<std::size_t>(std::clamp(rank, 0, kMaxRank))]; }

int RollRateIn(Random& random, std::span<const RateRange> ranges) {
  const RateRange& range = RollWeighted(random, ranges, &RateRange::weight);
  return static_cast<int>(random.Between(range.min, range.max));
}

int RollRateBelowPerfect(Random& random) {
  return RollRateIn(random, std::span(kRateRanges).first(kRateRanges.size() - 1));
}

// The count leaves out the reroll being made, hence the minus one. With an unlock count of 10,000,
// 9,999 completed rerolls give 100 without a roll, while 9,998 still roll below it.
int RollGatedRate(Random& random, std::int64_t completedRerollCount, std::int64_t unlockCount) {
  return completedRerollCount >= unlockCount - 1 ? kPerfectRate : RollRateBelowPerfect(random);
}

}  // namespace

const BuiltInSkill* FindBuiltInSkill(std::string_view skillId) {
  return FindRow(kBuiltInSkills, &BuiltInSkill::id, Trim(skillId));
}

bool IsKnownSkillId(std::string_view skillId) { return FindBuiltInSkill(skillId) != nullptr; }

std::string_view GetBuiltInSkillDisplayName(std::string_view skillId) {
  const BuiltInSkill* skill = FindBuiltInSkill(skillId);
  return skill != nullptr ? skill->name : Trim(skillId);
}

std::string_view GetRankName(int rank) { return RankRow(rank).name; }

int GetRankDamageBonus(int rank) { return RankRow(rank).damageBonus; }

std::int64_t GetTrainingRequirement(int rank) { return RankRow(rank).trainingRequirement; }

// Pays for one rank at a time: rank 0 with 750 points pays 200 and then 500, and ends at rank 2
// with 50. At the top rank nothing is paid, and points above its requirement are cut off.
TrainingProgress NormalizeTrainingProgress(TrainingProgress progress) {
  int rank = std::clamp(progress.rank, 0, kMaxRank);
  std::int64_t points = NonNegative(progress.trainingPoints);
  for (; rank < kMaxRank && points >= GetTrainingRequirement(rank); ++rank) points -= GetTrainingRequirement(rank);
  return {.rank = rank, .trainingPoints = std::min(points, GetTrainingRequirement(rank))};
}

int RollRate(Random& random) { return RollRateIn(random, kRateRanges); }

int RollGatedPerfectRate(Random& random, std::int64_t completedRerollCount) {
  return RollGatedRate(random, completedRerollCount, kPerfectRateRerollUnlockCount);
}

int RollGatedBookSpiritRate(Random& random, std::int64_t completedRerollCount) {
  return RollGatedRate(random, completedRerollCount, kBookSpiritPerfectRerollUnlockCount);
}

}  // namespace Halvenor::SkillRuleService
