/*
 * Puts together the text for one skill: damage, effect, rank bonus and group kill, in that order.
 * The damage and effect numbers come from the functions that hold the battle's rules, so a change
 * there shows here too.
 */
#include "combat/skill_description.h"

#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "combat/group_kill.h"
#include "combat/skill_effects.h"

namespace Halvenor::SkillCombatService {

std::string BuildSkillEffectDescription(const SkillDefinition& skill, int rank, const PlayerState* state) {
  const int rankBonus = SkillRuleService::GetRankDamageBonus(rank);
  const std::string effectText = BuildSkillEffectText(skill, rankBonus);

  std::string text = "效果：";
  if (skill.AddsSkillDamage()) {
    Append(text, "造成", GetSkillDamagePercent(skill, rankBonus), "%伤害");
    // The comma depends on the effect text, so a skill with damage alone does not end in one.
    if (!IsBlank(effectText)) Append(text, "，", effectText);
  } else {
    text += OrDefault(effectText, skill.effectDescription);
  }
  if (rankBonus > 0) Append(text, "\n品阶加成 +", rankBonus, '%');
  return text + BuildGroupKillDescription(skill.id, rank, state);
}

}  // namespace Halvenor::SkillCombatService
