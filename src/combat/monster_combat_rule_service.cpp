/*
 * Turns an enemy's realm step into one percent figure and uses it for both the combat stats and
 * the text that shows them.
 */
#include "combat/monster_combat_rule_service.h"

#include <algorithm>

#include "base/text.h"
#include "catalog/realm_config.h"

namespace Halvenor::MonsterCombatRuleService {

int CalculateBigRealmPercent(int realmStepIndex) {
  // Step 0 already gives 1 point. Negative steps are caught first because integer division rounds
  // toward zero, which would give a step just below 0 a point as well.
  return realmStepIndex < 0 ? 0 : std::min(kMaxMonsterPercent, realmStepIndex / kStagesPerRealm + 1);
}

PlayerCombatStats BuildEnemyStats(std::int64_t attribute, std::int64_t life, int realmStepIndex) {
  const int percent = CalculateBigRealmPercent(realmStepIndex);
  return {
      .life = life,
      .physicalAttack = attribute,
      .physicalDefense = attribute,
      .magicAttack = attribute,
      .magicDefense = attribute,
      .percents = CombatPercents{.hitPercent = percent, .dodgePercent = percent, .damageReductionPercent = percent},
  };
}

std::string BuildRealmAndPercentDisplay(std::string_view realmDisplayName, int realmStepIndex) {
  const int percent = CalculateBigRealmPercent(realmStepIndex);
  // Only a negative step gives 0, so an enemy with any realm shows its percents.
  if (percent == 0) return std::string(realmDisplayName);
  const std::string percents = Concat("命中", percent, "% 躲避", percent, "% 减伤", percent, '%');
  return IsBlank(realmDisplayName) ? percents : Concat(realmDisplayName, "  ", percents);
}

}  // namespace Halvenor::MonsterCombatRuleService
