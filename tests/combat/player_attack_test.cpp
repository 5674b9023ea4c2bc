/*
 * Checks how a learned skill changes the player's attack, within one blow and across the battle.
 * Learn installs a single skill whose effect comes from a table row made for the test, and Attack
 * plays out scripted draws and checks that none is left over. Where a hit is uncertain its draw
 * comes first, followed by the release, the choice of skill and the criticals. Effects that
 * outlast the attack stay in combat_, so a second call shows what carries over.
 */
#include "combat/player_attack.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using Type = SkillEffectType;

/// A player whose plain attack deals 100.
class PlayerAttackTest : public testing::Test {
 protected:
  void Learn(Type effect, int damagePercent, int rank) {
    // The id stays the same for all effects, because the attack looks up the effect in this row.
    config_.skills = {{.id = "SuiMuJin",
                       .displayName = "功",
                       .baseDamagePercent = damagePercent,
                       .durationSeconds = 2,
                       .effectType = effect,
                       .addsSkillDamage = false}};
    LearnOnly(state_, "SuiMuJin", rank);
    // Clears what the skill of the case before left behind.
    combat_ = {};
  }

  SkillAttackResult Attack(ScriptedRandom random = {1, 0}) {
    auto result = SkillCombatService::BuildPlayerAttack(state_, config_, combat_, player_, enemy_, random);
    EXPECT_TRUE(random.Exhausted());
    return result;
  }

  PlayerState state_;
  SkillConfig config_;
  SkillCombatState combat_;
  Combatant player_ = Fighter("我", 1100);
  Combatant enemy_ = Fighter("敌", 1000);
};

TEST_F(PlayerAttackTest, ASkillChangesThisAttackOrOnlyTheNext) {
  const struct {
    Type effect;
    int damagePercent, rank;
    std::int64_t first, second;
  } cases[] = {
      {Type::LogOnly, 150, 0, 250, 250},
      {Type::LogOnly, 150, 8, 344, 344},
      {Type::DefenseBreak10, 0, 0, 100, 200},
      {Type::IgnoreDefense, 0, 0, 1100, 1100},
      {Type::EnemySkillDamageDown5, 50, 0, 150, 145},
      {Type::SelfBlockUp5SkillDamageUp1, 50, 0, 150, 151},
      {Type::YouYuanShiDao, 0, 0, 150, 150},
      // 2189 attack after the buff: 1189 through the defense, and a tenth of it past the defense.
      {Type::HongMengGuiYi, 0, 8, 1189 + 218, 1189 + 218},
      // 96% of the life, against a fifth of the defense.
      {Type::WanJieBuMie, 0, 8, 100 + 856, 100 + 856},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(static_cast<int>(one.effect));
    Learn(one.effect, one.damagePercent, one.rank);
    EXPECT_EQ(Attack().damage, one.first);
    EXPECT_EQ(Attack().damage, one.second);
  }
}

TEST_F(PlayerAttackTest, OnlyAHitWithALearnedSkillAndItsRowReleasesIt) {
  state_.skills.releaseRate = 100;
  // With nothing learned there is no draw at all, even at a release rate of 100.
  EXPECT_EQ(Plain(Attack({}).logText), "我 对敌 造成伤害 100伤害");

  Learn(Type::Burn, 100, 2);
  // A dodge of 1 leaves a hit chance of 99, so each attack below starts with a hit draw. A miss
  // ends the attack there, without a release draw.
  enemy_.stats.percents = CombatPercents{.dodgePercent = 1};
  EXPECT_EQ(Attack({100}).logText, "我 对敌 攻击未命中");
  EXPECT_EQ(Attack({99, 100}).triggeredSkillId, "");
  const SkillAttackResult released = Attack({99, 99, 0});
  EXPECT_EQ(Plain(released.logText), "我 使用功 对敌 造成210伤害，附加12%灼烧2秒");
  EXPECT_EQ(combat_.ConsumeBurnDamage(), 12);

  // The second of the occupied slots, which has no row.
  state_.skills.TryLearnSkill("HanMangCi", 1);
  state_.skills.TryLearnSkill("XingHePo", 1, {.rank = 8});
  // This leaves a gap between two occupied slots. The choice counts occupied slots only, so a draw
  // of 1 means XingHePo.
  state_.skills.DestroyLearnedSkill(1);
  EXPECT_EQ(Attack({1, 1, 1}).groupKillCapacity, 1);
  config_.skills.push_back({.id = "XingHePo"});
  EXPECT_EQ(Attack({1, 1, 1}).groupKillCapacity, 9);
}

TEST_F(PlayerAttackTest, ATripleAttackRollsEachSegmentAndLasts) {
  Learn(Type::JiMieFenTian, 0, 0);
  player_.stats.percents = CombatPercents{.criticalRatePercent = 50, .criticalDamagePercent = 100};
  // After the release and the choice, each segment has a draw of its own against the rate of 50:
  // 51, 50 and 51 make the second one critical.
  EXPECT_EQ(Plain(Attack({1, 0, 51, 50, 51}).logText),
            "我 使用功 对敌 第1段造成100伤害，本战每次攻击造成三段独立伤害，自身生命低于30%时增伤10%\n"
            "我 使用功 对敌 第2段造成200伤害，触发暴击\n"
            "我 使用功 对敌 第3段造成100伤害");
  EXPECT_EQ(combat_.GetRecentPlayerDamageTotal(), 300);

  player_.life = 330;
  // The draw of 100 releases nothing, yet the attack still has three segments. A life of 330 out
  // of 1100 is exactly 30% and already earns the extra 10%, so each segment deals 110.
  const SkillAttackResult plain = Attack({100, 51, 51, 51});
  EXPECT_EQ(plain.damage, 330);
  EXPECT_TRUE(Plain(plain.logText).ends_with("\n我 对敌 第3段造成伤害 110伤害"));
}

// The enemy's five stats add up to 5000. A sum of 10,000, twice as much, kills outright, and 4000,
// four fifths, wounds heavily. The wound deals 500 here but leaves at least 1 life, so it takes
// 299 from 300 and does not apply to an enemy with 1 left. Five times the largest amount must
// still compare as greater, without overflow.
TEST_F(PlayerAttackTest, AJudgementComparesTheSumsOfFiveStats) {
  const struct {
    std::int64_t playerStats, enemyLife;
    std::string_view log;
  } cases[] = {
      {2000, 700, "我 使用功 判定敌陨落，造成700伤害"},
      {1999, 700, "我 使用功 判定敌重伤，造成500伤害"},
      {800, 300, "我 使用功 判定敌重伤，造成299伤害"},
      {800, 1, "我 使用功 对敌 造成1伤害，五维压制敌人时直接判定重伤或陨落"},
      {799, 700, "我 使用功 对敌 造成1伤害，五维压制敌人时直接判定重伤或陨落"},
      {kMaxAmount, 700, "我 使用功 判定敌陨落，造成700伤害"},
  };
  for (const auto& one : cases) {
    Learn(Type::WuWangShengDao, 0, 0);
    player_ = Fighter("我", one.playerStats);
    enemy_.life = one.enemyLife;
    EXPECT_EQ(Plain(Attack().logText), one.log);
  }
}

}  // namespace
}  // namespace Halvenor
