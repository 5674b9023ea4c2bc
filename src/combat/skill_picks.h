#pragma once

#include <optional>

#include "platform/random.h"
#include "state/player_state.h"

// The two rolls that decide whether an attack releases a skill, and which.
namespace Halvenor::SkillRuleService {

/// Succeeds at the player's release rate.
bool RollGlobalRelease(const PlayerState& state, Random& random);

/// Any of the learned skills, with equal chances.
std::optional<LearnedSkillSlotView> TryGetRandomLearnedSkill(const PlayerState& state, Random& random);

}  // namespace Halvenor::SkillRuleService
