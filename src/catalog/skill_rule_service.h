#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/built_in_skills.h"
#include "platform/random.h"

namespace Halvenor {

/// The best training, release, spirit or compatibility rate. A rate that has reached it is never rerolled.
inline constexpr int kPerfectRate = 100;

/// A skill's rank and its points toward the next.
struct TrainingProgress {
  int rank = 0;
  std::int64_t trainingPoints = 0;

  bool operator==(const TrainingProgress&) const = default;
};

}  // namespace Halvenor

/// The rules of skills that need no player: ids, ranks and the rolls of rates.
namespace Halvenor::SkillRuleService {

inline constexpr int kMaxLearnedSkillCount = 10;
inline constexpr int kMaxRank = 8;
inline constexpr std::int64_t kTrainingIntervalSeconds = 600;
inline constexpr std::int64_t kPerfectRateRerollUnlockCount = 10'000;
inline constexpr std::int64_t kBookSpiritPerfectRerollUnlockCount = 15'000;

/// The built-in skill with that id once trimmed, or null.
const BuiltInSkill* FindBuiltInSkill(std::string_view skillId);
bool IsKnownSkillId(std::string_view skillId);

/// The skill's name, or the trimmed id, pointing into `skillId`, when it is not built in.
std::string_view GetBuiltInSkillDisplayName(std::string_view skillId);

// A rank outside 0..kMaxRank counts as the nearest one.
std::string_view GetRankName(int rank);
int GetRankDamageBonus(int rank);

/// The points that lead to the next rank; at the top rank, the most that are kept.
std::int64_t GetTrainingRequirement(int rank);

/// Turns surplus points into ranks.
TrainingProgress NormalizeTrainingProgress(TrainingProgress progress);

/// The rate of a new book, from 1 to 100. High rates are rare.
int RollRate(Random& random);

/// A reroll of the equipment soul or the cave spirit: never 100 by chance, always from the 10,000th on.
int RollGatedPerfectRate(Random& random, std::int64_t completedRerollCount);

/// A reroll of the book spirit: never 100 by chance, always from the 15,000th on.
int RollGatedBookSpiritRate(Random& random, std::int64_t completedRerollCount);

}  // namespace Halvenor::SkillRuleService
