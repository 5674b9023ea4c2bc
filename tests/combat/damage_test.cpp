/*
 * Pins down the arithmetic of a blow, from attack and defense through percentages, criticals and
 * holy power to reflection and the log text. Amounts are whole numbers cut off after each step, so
 * the expected values depend on the order of the steps as well as on the percentages. Chances are
 * decided by ScriptedRandom, which hands out the listed draws in turn; an empty script stands
 * where no draw is expected. The later tests add the timed effects held in SkillCombatState, the
 * damage at the start of a round and the percentages of monsters.
 */
#include "combat/damage.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/monster_combat_rule_service.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using namespace SkillCombatService;

// Defense break takes its percentage off the defense: 500 with 20 broken leaves 400, and 1000 less
// 400 is 600. A break above 100 counts as 100, and a blow deals at least 1. In the last case the
// halved defense is rounded down, so the damage is half plus one.
TEST(DamageTest, NormalDamageIsAttackLessUnbrokenDefense) {
  const struct {
    std::int64_t attack, defense;
    int defenseBreak;
    std::int64_t expected;
  } cases[] = {{1000, 500, 20, 600}, {100, 150, 0, 1}, {100, 150, 80, 70},
               {100, 150, 120, 100}, {100, 100, 0, 1}, {kMaxAmount, kMaxAmount, 50, kMaxAmount / 2 + 1}};
  for (const auto& one : cases)
    EXPECT_EQ(CalculateNormalDamage(one.attack, one.defense, one.defenseBreak), one.expected);
}

TEST(DamageTest, EveryStepOfTheChainTruncates) {
  const Combatant attacker = Fighter(
      "甲", 0,
      {.damageIncreasePercent = 20, .criticalRatePercent = 30, .criticalDamagePercent = 50, .finalDamagePercent = 10});
  const Combatant defender =
      Fighter("乙", 0, {.blockPercent = 10, .damageReductionPercent = 5, .reflectionPercent = 15});
  ScriptedRandom random{30, 31};

  // 600 less the block of 10% is 540, plus 20% is 648, less 5% is 615, plus the critical 50% is
  // 922, plus 10% is 1014. The draw of 30 meets the critical rate of 30.
  const auto critical = BuildResultFromBaseDamage(attacker, defender, {"打", 600, "效果"}, random);
  EXPECT_EQ(critical.damage, 1014);
  EXPECT_EQ(critical.reflectedDamage, 152);
  EXPECT_EQ(critical.logText, "打<color=#E53935>1014</color>伤害，触发暴击，效果");
  EXPECT_EQ(Plain(critical.reflectionLogText), "乙 反伤 甲，造成 152伤害");
  // The draw of 31 misses the critical, so 615 goes straight to the final 10% and gives 676.
  EXPECT_EQ(Plain(BuildResultFromBaseDamage(attacker, defender, {"打", 600}, random).logText), "打676伤害");
}

TEST(DamageTest, TheStepsKeepTheirOrderAndReflectionAnswersTheCutHit) {
  // 7, block 20: 5, increase 75: 8, reduction 40: 4, critical 20: 4, final 70: 6, holy power 1: 12. Each step
  // truncates, so any other order of the six gives another amount.
  Combatant attacker = Fighter(
      "甲", 0,
      {.damageIncreasePercent = 75, .criticalRatePercent = 100, .criticalDamagePercent = 20, .finalDamagePercent = 70});
  attacker.stats.holyPower = 1;
  const Combatant defender =
      Fighter("乙", 0, {.blockPercent = 20, .damageReductionPercent = 40, .reflectionPercent = 50});
  EXPECT_EQ(ApplyFinalDamage(7, attacker.stats, defender.stats, true), 12);

  // A critical rate of 100 needs no draw.
  ScriptedRandom noDraws;
  const auto cut =
      BuildResultFromBaseDamage(attacker, defender, {.baseDamage = 7, .outgoingDamageReductionPercent = 50}, noDraws);
  EXPECT_EQ(cut.damage, 6);
  // The outgoing cut halves 12 to 6 before the reflection takes its 50%. Reflecting the uncut hit
  // would give 6.
  EXPECT_EQ(cut.reflectedDamage, 3);
}

// The amount is raised to at least 1 before holy power multiplies it by one more than its value: 0
// with holy power 2 becomes 1, then 3.
TEST(DamageTest, HolyPowerMultipliesLastAndSaturates) {
  const struct {
    std::int64_t base, holyPower, expected;
  } cases[] = {{0, 0, 1}, {0, 2, 3}, {100, 2, 300}, {2, kMaxAmount, kMaxAmount}};
  for (const auto& one : cases) {
    EXPECT_EQ(ApplyFinalDamage(one.base, {.holyPower = one.holyPower}, {}, false), one.expected);
  }
}

TEST(DamageTest, AStrongerAttackerNeverDealsLess) {
  const Combatant defender = Fighter("乙", 1000, {.blockPercent = 80, .damageReductionPercent = 80});
  std::int64_t previous = 0;
  // The attack grows by about a third each time, 1, 2, 3, 5, 7, until the damage reaches the cap.
  for (std::int64_t attack = 1; previous < kMaxAmount; attack = AddCapped(attack, attack / 3 + 1)) {
    const Combatant attacker = Fighter("甲", attack, {.criticalRatePercent = 100, .finalDamagePercent = 10'000});
    ScriptedRandom noDraws;
    const std::int64_t damage = BuildBasicPhysicalAttack(attacker, defender, {}, noDraws).damage;
    ASSERT_GE(damage, previous) << attack;
    // Once the attack is capped it grows no further, so damage that stayed below the cap would
    // keep the loop running for ever.
    ASSERT_TRUE(attack < kMaxAmount || damage == kMaxAmount);
    previous = damage;
  }
}

// The chance is 100 less the dodge in excess of hit: 0 against 80 leaves 20, so a draw of 20 hits
// and 21 misses. Where dodge does not exceed hit, the blow lands without a draw.
TEST(DamageTest, OnlyDodgeAboveHitCounts) {
  const struct {
    int hit, dodge, chance;
  } cases[] = {{0, 80, 20}, {10, 30, 80}, {1, 80, 21}};
  for (const auto& one : cases) {
    ScriptedRandom random{one.chance, one.chance + 1};
    EXPECT_TRUE(RollHit(random, one.hit, one.dodge));
    EXPECT_FALSE(RollHit(random, one.hit, one.dodge));
  }
  ScriptedRandom noDraws;
  EXPECT_TRUE(RollHit(noDraws, 50, 50));
  EXPECT_TRUE(RollHit(noDraws, 30, 0));
}

TEST(DamageTest, TheEnemysAttackMeetsDebuffsBuffsAndTheOutgoingCut) {
  SkillCombatState combat;
  combat.Apply(TimedEffect::EnemyAttackReduction, 20, 1);
  combat.Apply(TimedEffect::PlayerDefenseIncrease, 100, 1);
  combat.Apply(TimedEffect::PlayerDodgeIncrease, 10, 1);
  combat.Apply(TimedEffect::EnemyOutgoingDamageReduction, 50, 1);
  ScriptedRandom random{90, 91};
  // The attack of 1000 falls to 800, the defense of 100 doubles to 200, and the remaining 600 is
  // halved to 300. The dodge of 10 leaves a hit chance of 90, so the second draw, 91, misses.
  const auto attack = [&] { return BuildBasicPhysicalAttack(Fighter("敌", 1000), Fighter("我", 100), combat, random); };
  EXPECT_EQ(Plain(attack().logText), "敌 对我 造成伤害 300伤害");
  EXPECT_EQ(attack().logText, "敌 对我 攻击未命中");
}

TEST(DamageTest, ABurnIgnoresDefenseButDamageOverTimeDoesNot) {
  const Combatant player = Fighter(
      "我", 1,
      {.defenseBreakPercent = 50, .criticalRatePercent = 100, .criticalDamagePercent = 900, .finalDamagePercent = 100});
  Combatant enemy = Fighter("敌", 10, {.defenseBreakPercent = 100});
  enemy.maxLife = 1000;
  SkillCombatState combat;
  combat.Apply(TimedEffect::LunHuiDot, 10, 5);
  // This effect takes a share of the player's recent damage, and none has been recorded yet.
  EXPECT_EQ(BuildRoundStartDamage(combat, player, enemy).logText, "");

  combat.ApplyBurn(7, 0);
  combat.Apply(TimedEffect::TaiCangDot, 2, 5);
  combat.Apply(TimedEffect::WanJieDot, 3, 5);
  // Three attacks are remembered, a 0 among them, so 9999 drops out and 300 remains.
  for (const int damage : {9999, 100, 0, 200}) combat.RecordPlayerDamage(damage);
  const auto result = BuildRoundStartDamage(combat, player, enemy);
  // The burn deals its 7 unchanged. The two effects together take 5% of the maximum life of 1000,
  // which is 50; half of the defense of 10 removes 5, and the final 100% doubles 45 to 90. The
  // third takes 10% of 300, which is 30, less 5, doubled to 50. Criticals play no part, and the
  // sum is not limited to the enemy's life of 10.
  EXPECT_EQ(result.damage, 147);
  EXPECT_EQ(Plain(result.logText),
            "敌受到灼烧，造成 7 伤害\n敌受到功法持续伤害，造成 90 伤害\n敌受到轮回余势，造成 50 伤害");
}

TEST(MonsterCombatRuleTest, EachRealmGivesAPointUpToEighty) {
  using namespace MonsterCombatRuleService;
  // Four steps make a realm: step 3 is still in the first and gives 1, step 4 gives 2. Step 400
  // would give 101 and is capped, and a negative step gives 0.
  for (const auto& [step, percent] : {std::pair{-1, 0}, {0, 1}, {3, 1}, {4, 2}, {400, 80}}) {
    EXPECT_EQ(CalculateBigRealmPercent(step), percent);
  }
  EXPECT_EQ(BuildRealmAndPercentDisplay("境", 0), "境  命中1% 躲避1% 减伤1%");
  EXPECT_EQ(BuildRealmAndPercentDisplay("境", -1), "境");
  EXPECT_EQ(BuildRealmAndPercentDisplay(" ", 4), "命中2% 躲避2% 减伤2%");
}

}  // namespace
}  // namespace Halvenor
