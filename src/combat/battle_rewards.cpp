/*
 * Adds the cultivation before it tries to store the materials, so a full bag cannot hold the
 * cultivation back, and builds the log in the same order: cultivation, materials, then the
 * warning.
 */
#include "combat/battle_rewards.h"

#include "combat/combat_log_text.h"
#include "economy/material_grant.h"

namespace Halvenor {

std::string GrantBattleRewards(PlayerState& state, std::int64_t cultivation,
                               std::span<const MaterialAmount> materials) {
  state.cultivation += cultivation;
  const MaterialGrant grant = GrantMaterials(state.inventory, materials);

  std::string log = CombatLogText::CultivationReward(cultivation);
  CombatLogText::AppendLine(log, CombatLogText::MaterialReward(grant.texts));
  if (grant.bagFull) CombatLogText::AppendLine(log, "背包空间不足，掉落材料未获得");
  return log;
}

}  // namespace Halvenor
