/*
 * Turns the stats of two combatants into damage and log text. A landed attack gets its base damage
 * from CalculateNormalDamage, and BuildResultFromBaseDamage then rolls the critical hit and
 * applies the percents. Damage at the start of a round uses the same arithmetic, but without a
 * roll to hit or a critical hit. No life is changed here, since the results only report amounts.
 * Functions that take the combat state apply buffs and debuffs themselves, while those without it
 * use the stats as they come.
 */
#include "combat/damage.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "combat/combat_log_text.h"

namespace Halvenor::SkillCombatService {
namespace {

using CombatLogText::DamageValue;

/// Damage over time is the player's own: it meets the enemy's defense and all percents but the critical one.
std::int64_t CalculateLingeringDamage(std::int64_t source, int percent, const SkillCombatState& combatState,
                                      const Combatant& player, const Combatant& enemy) {
  // Without this check, the minimum of 1 further down would hurt the enemy even when no such
  // effect is active.
  if (source <= 0 || percent <= 0) return 0;
  const PlayerCombatStats attacker = combatState.ApplyPlayerBuffs(player.stats);
  const PlayerCombatStats defender = combatState.ApplyEnemyDebuffs(enemy.stats);
  // The percent is taken from the source before defense: a source of 10000 at 5 percent is 500,
  // and a defense of 300 that is half broken leaves 350.
  const std::int64_t normalDamage = CalculateNormalDamage(Scale(source, percent, 100), defender.physicalDefense,
                                                          attacker.percents->defenseBreakPercent);
  return ApplyFinalDamage(normalDamage, attacker, defender, /*critical=*/false);
}

}  // namespace

bool RollHit(Random& random, int hitPercent, int dodgePercent) {
  // A dodge of 30 against a hit of 10 leaves a chance of 80 percent. Without any dodge, the attack
  // lands and no random number is drawn. The sum is made in 64 bits so that large percents cannot
  // overflow an int.
  return dodgePercent <= 0 || RollPercent(random, std::int64_t{100} + hitPercent - dodgePercent);
}

std::int64_t CalculateNormalDamage(std::int64_t physicalAttack, std::int64_t physicalDefense, int defenseBreakPercent) {
  // An attack of 500 against a defense of 400 with 25 percent broken deals 500 - 300 = 200.
  const std::int64_t defense = ApplyPercentDecrease(physicalDefense, defenseBreakPercent);
  return std::max<std::int64_t>(1, NonNegative(physicalAttack) - defense);
}

// A critical base of 1000 with block 10, increase 50, reduction 20, critical damage 100, final
// damage 10 and holy power 1 goes 900, 1350, 1080, 2160, 2376, 4752. As each step truncates, a new
// order could change small amounts.
std::int64_t ApplyFinalDamage(std::int64_t baseDamage, const PlayerCombatStats& attacker,
                              const PlayerCombatStats& defender, bool critical) {
  std::int64_t damage = std::max<std::int64_t>(1, baseDamage);
  damage = ApplyPercentDecrease(damage, defender.percents->blockPercent);
  damage = ApplyPercentIncrease(damage, attacker.percents->damageIncreasePercent);
  damage = ApplyPercentDecrease(damage, defender.percents->damageReductionPercent);
  if (critical) damage = ApplyPercentIncrease(damage, attacker.percents->criticalDamagePercent);
  damage = ApplyPercentIncrease(damage, attacker.percents->finalDamagePercent);
  // Holy power counts as one more than its value, so 0 leaves the damage as it is. The minimum is
  // applied again because the percents above may have brought the damage down to 0.
  return std::max<std::int64_t>(1, MultiplyCapped(damage, AddCapped(attacker.holyPower, 1)));
}

// The combatant comes by value, so the caller's own stats stay plain. Passing the result to a
// function that buffs the player itself would apply the buffs twice.
Combatant Buffed(Combatant player, const SkillCombatState& combatState) {
  player.stats = combatState.ApplyPlayerBuffs(player.stats);
  return player;
}

Combatant Debuffed(Combatant enemy, const SkillCombatState& combatState) {
  enemy.stats = combatState.ApplyEnemyDebuffs(enemy.stats);
  return enemy;
}

SkillAttackResult BuildMissResult(const Combatant& attacker, const Combatant& defender) {
  return {.logText = Concat(attacker.name, " 对", defender.name, " 攻击未命中")};
}

SkillAttackResult BuildResultFromBaseDamage(const Combatant& attacker, const Combatant& defender, Blow blow,
                                            Random& random) {
  const bool critical = RollPercent(random, attacker.stats.percents->criticalRatePercent);
  // This increase is applied to the base, so it multiplies with the attacker's own instead of
  // adding to it: 1000 with 20 and 50 percent becomes 1800, not 1700.
  const std::int64_t baseDamage = ApplyPercentIncrease(blow.baseDamage, blow.extraDamageIncreasePercent);
  // The outgoing reduction comes after the minimum in ApplyFinalDamage, and the result is not
  // raised to 1 again.
  const std::int64_t damage = ApplyPercentDecrease(
      ApplyFinalDamage(baseDamage, attacker.stats, defender.stats, critical), blow.outgoingDamageReductionPercent);

  // Reflection is a share of the final damage: 400 at 25 percent sends back 100. A share that
  // truncates to 0 gets no log line.
  SkillAttackResult result{.damage = damage,
                           .reflectedDamage = Scale(damage, defender.stats.percents->reflectionPercent, 100),
                           .logText = std::move(blow.logPrefix)};
  Append(result.logText, DamageValue(damage), "伤害");
  if (critical) result.logText += "，触发暴击";
  if (!IsBlank(blow.effectLog)) Append(result.logText, "，", blow.effectLog);
  if (result.reflectedDamage > 0) {
    result.reflectionLogText =
        Concat(defender.name, " 反伤 ", attacker.name, "，造成 ", DamageValue(result.reflectedDamage), "伤害");
  }
  return result;
}

SkillAttackResult BuildBasicPhysicalAttack(const Combatant& enemy, const Combatant& player,
                                           const SkillCombatState& combatState, Random& random) {
  const Combatant attacker = Debuffed(enemy, combatState);
  const Combatant defender = Buffed(player, combatState);
  // A miss returns before the critical roll, so that roll draws nothing from `random`.
  if (!RollHit(random, attacker.stats.percents->hitPercent, defender.stats.percents->dodgePercent)) {
    return BuildMissResult(attacker, defender);
  }
  Blow blow{
      .logPrefix = Concat(attacker.name, " 对", defender.name, " 造成伤害 "),
      .baseDamage = CalculateNormalDamage(attacker.stats.physicalAttack, defender.stats.physicalDefense,
                                          attacker.stats.percents->defenseBreakPercent),
      .outgoingDamageReductionPercent = combatState.Active(TimedEffect::EnemyOutgoingDamageReduction),
  };
  return BuildResultFromBaseDamage(attacker, defender, std::move(blow), random);
}

SkillRoundStartResult BuildRoundStartDamage(SkillCombatState& combatState, const Combatant& player,
                                            const Combatant& enemy) {
  SkillRoundStartResult result;
  // Sources without damage leave no line, and the total saturates instead of overflowing.
  const auto suffer = [&](std::string_view cause, std::int64_t damage) {
    if (damage <= 0) return;
    result.damage = AddCapped(result.damage, damage);
    CombatLogText::AppendLine(result.logText,
                              Concat(enemy.name, "受到", cause, "，造成 ", DamageValue(damage), " 伤害"));
  };

  // The burn is taken as the combat state gives it, with no defense or percents applied here.
  suffer("灼烧", combatState.ConsumeBurnDamage());
  // Both percents are added first, so the enemy's defense is subtracted once: 3 and 2 percent of a
  // life of 10000 make one hit of 500 before defense.
  const int lifePercent = combatState.Active(TimedEffect::TaiCangDot) + combatState.Active(TimedEffect::WanJieDot);
  suffer("功法持续伤害", CalculateLingeringDamage(enemy.maxLife, lifePercent, combatState, player, enemy));
  const int hitsPercent = combatState.Active(TimedEffect::LunHuiDot);
  suffer("轮回余势",
         CalculateLingeringDamage(combatState.GetRecentPlayerDamageTotal(), hitsPercent, combatState, player, enemy));
  return result;
}

}  // namespace Halvenor::SkillCombatService
