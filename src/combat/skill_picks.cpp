/*
 * Makes the rolls for releasing a skill, reading the player's skills without changing them.
 */
#include "combat/skill_picks.h"

namespace Halvenor::SkillRuleService {

bool RollGlobalRelease(const PlayerState& state, Random& random) {
  const int rate = state.skills.releaseRate;
  // A rate of 0 fails without drawing a number; one of 100 or more succeeds with every draw.
  return rate > 0 && random.Between(1, 100) <= rate;
}

std::optional<LearnedSkillSlotView> TryGetRandomLearnedSkill(const PlayerState& state, Random& random) {
  const int count = state.skills.LearnedSkillCount();
  if (count == 0) return std::nullopt;
  std::int64_t toPass = random.Between(0, count - 1);
  for (const LearnedSkillSlotView& slot : state.skills.Slots()) {
    // Empty slots do not use up the count: with slots 0, 2 and 5 occupied, a draw of 1 picks slot
    // 2.
    if (slot.IsOccupied() && toPass-- == 0) return slot;
  }
  return std::nullopt;
}

}  // namespace Halvenor::SkillRuleService
