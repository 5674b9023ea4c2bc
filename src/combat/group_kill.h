#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "combat/damage.h"
#include "state/player_state.h"

// Four skills fell several enemies of one kind with the blow that kills the first.
namespace Halvenor::SkillCombatService {

/// What a perfect release rate multiplies a group kill by.
inline constexpr int kPerfectGroupKillMultiplier = 10;

/// How many enemies the skill fells at `rank`, before the book spirit; 1 for any other skill.
int GetGroupKillCapacity(std::string_view skillId, int rank);

/// The same for this player. Without a state, the release rate counts as imperfect.
int GetGroupKillCapacity(std::string_view skillId, int rank, const PlayerState* state);

/// Empty unless the attack felled more than one.
std::string BuildGroupKillLog(const SkillAttackResult& result, std::int64_t actualKillCount);

/// Two lines for a skill's description, each after a line break. Empty while the skill fells only one.
std::string BuildGroupKillDescription(std::string_view skillId, int rank, const PlayerState* state);

}  // namespace Halvenor::SkillCombatService
