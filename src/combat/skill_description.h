#pragma once

#include <string>

#include "catalog/skill_config.h"
#include "state/player_state.h"

namespace Halvenor::SkillCombatService {

/// All that a window says about a skill at `rank`: its damage, effect, rank bonus and group kill. `state` may be null.
std::string BuildSkillEffectDescription(const SkillDefinition& skill, int rank, const PlayerState* state);

}  // namespace Halvenor::SkillCombatService
