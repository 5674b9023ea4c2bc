#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/lookup.h"
#include "base/text.h"

namespace Halvenor {

/// What a skill does besides its damage. The skill table stores the numbers, so the order is fixed.
enum class SkillEffectType {
  None,
  DefenseBreak10,
  Burn,
  IgnoreDefense,
  Stun,
  ParalyzeChance,
  PhysicalDefenseBreak20,
  LogOnly,
  EnemyAttackDown2,
  EnemyDefenseDown2,
  EnemyDefenseDown3IgnoreSmall,
  EnemyAttackSpeedDown3,
  EnemyDefenseDownStack5,
  EnemyAllStatsDown4Poison,
  EnemyDamageReductionDown2,
  EnemySkillDamageDown5,
  EnemyAttackCriticalDamageDown3,
  EnemyAllStatsDown2DamageDecay,
  EnemyFinalDamageDown2,
  EnemyDamageEffectsDown3,
  HeavenlyPulse,
  SelfLifeDefenseUp2,
  SelfAttackUp4,
  SelfAllStatsUp3CriticalRate5,
  SelfCriticalDamageSpeedUp5,
  SelfFinalDamageReductionUp2,
  SelfBlockUp5SkillDamageUp1,
  SelfAttackDefenseUp2,
  SelfCriticalDamageUp3,
  SelfCriticalRateHitUp,
  SelfDamageIncreaseReductionUp,
  SelfAllStatsUp8Immune,
  SelfPeakState,
  HongMengGuiYi,
  TaiCangZhenShi,
  JiMieFenTian,
  WanJieBuMie,
  YouYuanShiDao,
  QianKunDingXuan,
  LunHuiDuE,
  WuWangShengDao,
};

/// One row of the skill table.
struct SkillDefinition {
  std::string id;
  std::string displayName;
  /// Shown where the effect has no text of its own.
  std::string effectDescription;
  int baseDamagePercent = 0;
  /// Counted in rounds, which the battle screens run one a second.
  int durationSeconds = 0;
  SkillEffectType effectType = SkillEffectType::None;
  std::string battleEffectLog;
  bool addsSkillDamage = true;

  int BaseDamagePercent() const { return std::max(0, baseDamagePercent); }
  int DurationSeconds() const { return std::max(0, durationSeconds); }
  bool AddsSkillDamage() const { return addsSkillDamage || baseDamagePercent > 0; }

  static void Fields(auto& self, auto&& field) {
    field("id", self.id);
    field("displayName", self.displayName);
    field("effectDescription", self.effectDescription);
    field("baseDamagePercent", self.baseDamagePercent);
    field("durationSeconds", self.durationSeconds);
    field("effectType", self.effectType);
    field("battleEffectLog", self.battleEffectLog);
    field("addsSkillDamage", self.addsSkillDamage);
  }
};

/// The skills, one row for each built-in id.
struct SkillConfig {
  std::vector<SkillDefinition> skills;

  /// The first row with exactly that id, or null.
  const SkillDefinition* GetSkillById(std::string_view skillId) const {
    return IsBlank(skillId) ? nullptr : FindRow(skills, &SkillDefinition::id, skillId);
  }
};

}  // namespace Halvenor
