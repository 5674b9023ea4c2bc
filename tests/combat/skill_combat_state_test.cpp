/*
 * Drives SkillCombatState through its whole cycle: effects are applied with a percent and a
 * duration, read back or folded into a stat block, and aged by TickRoundEnd. Burns and lost enemy
 * turns follow another rule, as they are used up by being consumed. Most tests give each effect a
 * different percent, so a value that lands in the wrong stat shows up in the expected figures.
 */
#include "combat/skill_combat_state.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace Halvenor {
namespace {

using enum TimedEffect;

TEST(SkillCombatStateTest, TheLargerPercentAndTheLongerTimeWinSeparately) {
  SkillCombatState combat;
  combat.Apply(DefenseReduction, 20, 0);
  // The weaker second call keeps the 20 percent but brings the longer time. A duration of 3
  // survives three ticks and ends on the fourth. Once it has ended, the old 20 is forgotten and a
  // new 10 counts as it is.
  combat.Apply(DefenseReduction, 10, 3);
  for (int tick = 0; tick < 4; ++tick) {
    EXPECT_EQ(combat.Active(DefenseReduction), 20);
    combat.TickRoundEnd();
  }
  EXPECT_FALSE(combat.IsActive(DefenseReduction));
  combat.Apply(DefenseReduction, 10, 3);
  EXPECT_EQ(combat.Active(DefenseReduction), 10);
}

TEST(SkillCombatStateTest, BurnsAndLostTurnsAreUsedUpRatherThanTicked) {
  SkillCombatState combat;
  combat.ApplyBurn(50, 2);
  combat.ApplyEnemySkip(2);
  for (int tick = 0; tick < 9; ++tick) combat.TickRoundEnd();
  // A burn of duration 2 strikes three times, one more than its number, while a skip of 2 costs
  // exactly two turns. Even a burn of 0 for 0 still strikes once, for 1.
  for (const int damage : {50, 50, 50, 0}) EXPECT_EQ(combat.ConsumeBurnDamage(), damage);
  for (const bool skips : {true, true, false}) EXPECT_EQ(combat.ConsumeEnemySkipAttack(), skips);
  combat.ApplyBurn(0, 0);
  EXPECT_EQ(combat.ConsumeBurnDamage(), 1);
}

TEST(SkillCombatStateTest, EachBuffReachesItsOwnStat) {
  SkillCombatState combat;
  int percent = 0;
  for (const TimedEffect effect :
       {PlayerHitIncrease, PlayerDodgeIncrease, PlayerPenetrationIncrease, PlayerBlockIncrease,
        PlayerDamageReductionIncrease, PlayerDamageIncrease, PlayerReflectionIncrease, PlayerDefenseBreakIncrease,
        PlayerCriticalRateIncrease, PlayerCriticalDamageIncrease, PlayerAttackSpeedIncrease, PlayerFinalDamageIncrease,
        PlayerLifeIncrease, PlayerAttackIncrease, PlayerDefenseIncrease, PlayerAllStatsIncrease}) {
    combat.Apply(effect, ++percent, 1);
  }
  // Percents for the same stat are added before they are applied: life gains 13 + 16 to reach 129,
  // attack 14 + 16, defense 15 + 16. Block would be 79 + 4 but stops at 80.
  EXPECT_EQ(combat.ApplyPlayerBuffs(EvenStats(100, {.blockPercent = 79})),
            (PlayerCombatStats{129, 130, 131, 130, 131, CombatPercents{1, 2, 3, 80, 5, 6, 7, 8, 9, 10, 11, 12}}));
  EXPECT_EQ(combat.ApplyPlayerBuffs(EvenStats(kMaxAmount)).physicalAttack, kMaxAmount);
}

TEST(SkillCombatStateTest, EachDebuffReachesItsOwnStat) {
  SkillCombatState combat;
  int percent = 0;
  for (const TimedEffect effect : {EnemyDamageReductionReduction, EnemyDamageIncreaseReduction,
                                   EnemyCriticalDamageReduction, EnemyAttackSpeedReduction, EnemyFinalDamageReduction,
                                   EnemyAllStatsReduction, EnemyAttackReduction, DefenseReduction, DefenseIgnore}) {
    combat.Apply(effect, ++percent, 1);
  }
  const PlayerCombatStats enemy = EvenStats(1000, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4});
  // Defense first loses 6 + 8 percent, giving 860, and the ignored 9 percent is then taken from
  // that: 782.6, cut to 782. Final damage would be 4 - 5 and stops at 0.
  EXPECT_EQ(combat.ApplyEnemyDebuffs(enemy),
            (PlayerCombatStats{940, 870, 782, 870, 782, CombatPercents{9, 9, 9, 9, 8, 7, 9, 9, 9, 6, 5, 0}}));

  // Being active is enough for this effect, so its percent of 0 still removes the whole defense.
  combat.Apply(IgnoreDefense, 0, 1);
  EXPECT_EQ(combat.ApplyEnemyDebuffs(enemy).physicalDefense, 0);
  combat.Apply(EnemyAllStatsReduction, 100, 1);
  EXPECT_EQ(combat.ApplyEnemyDebuffs(EvenStats(1000)), PlayerCombatStats{});
}

TEST(SkillCombatStateTest, TheGrowingIncreaseStepsEveryThirdRoundAndEndsWithItsEffect) {
  SkillCombatState combat;
  combat.Apply(LunHuiGrowth, 30, 9);
  // One value per tick. The increase gains 30 on ticks 3, 6 and 9, where 90 is held to 80, and
  // tick 10 ends the effect.
  for (const int expected : {0, 0, 30, 30, 30, 60, 60, 60, 80, 0}) {
    combat.TickRoundEnd();
    EXPECT_EQ(combat.ApplyPlayerBuffs({}).percents->damageIncreasePercent, expected);
  }
}

TEST(SkillCombatStateTest, LowLifeIsThirtyPercentOrTheLastPoint) {
  SkillCombatState combat;
  combat.Apply(PlayerLowLifeDamageIncrease, 10, 1);
  const struct {
    std::int64_t life, maxLife;
    // 3 of 10 is exactly thirty percent and counts, 4 of 10 does not. One point left counts even
    // when it is the full life, and no life at all does not. The last row checks that the
    // comparison holds at the largest amounts.
    int expected;
  } cases[] = {{3, 10, 10}, {4, 10, 0}, {1, 1, 10}, {0, 0, 0}, {kMaxAmount / 4, kMaxAmount, 10}};
  for (const auto& one : cases)
    EXPECT_EQ(combat.GetPlayerLowLifeDamageIncreasePercent(one.life, one.maxLife), one.expected);
}

}  // namespace
}  // namespace Halvenor
