#pragma once

#include "catalog/skill_config.h"
#include "combat/damage.h"
#include "state/player_state.h"

namespace Halvenor::SkillCombatService {

/// The player's attack: the hit roll, perhaps a learned skill with its effect on `combatState`, and every blow that
/// follows. Both sides come with their plain stats.
SkillAttackResult BuildPlayerAttack(const PlayerState& state, const SkillConfig& config, SkillCombatState& combatState,
                                    const Combatant& player, const Combatant& enemy, Random& random);

}  // namespace Halvenor::SkillCombatService
