/*
 * Holds every skill effect to its own text: the percent and the duration a player reads must be
 * what ApplySkillEffect puts into the combat state. One table lists the expected text at no rank
 * bonus and at a bonus of 94, together with the timed effects that should be running. The main
 * test walks that table, and smaller tests cover what it cannot show, namely the paralysis chance,
 * the HongMeng damage curve, the full skill description and the group kill capacity.
 */
#include "combat/skill_effects.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle_fixture.h"
#include "catalog/skill_rule_service.h"
#include "combat/group_kill.h"
#include "combat/skill_description.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using namespace SkillCombatService;
using enum TimedEffect;
using Type = SkillEffectType;

// Added in percentage points to an effect's own percent, so a reduction of 10 reads 104 at this
// bonus. Several stats stop at 80 instead, among them block, reflection, damage increase and
// damage reduction.
constexpr int kTopRankBonus = 94;

// The description and the battle log differ on purpose, so an expected text shows which of the two
// was used.
SkillDefinition SkillOf(Type type) {
  return {.effectDescription = "说明", .durationSeconds = 3, .effectType = type, .battleEffectLog = "战斗文字"};
}

// Collects what is running, including effects whose percent is 0, because for those only being
// active matters. The scan ends at PlayerTripleAttack, so an effect declared after it goes unseen
// until this bound is moved.
std::map<TimedEffect, int> ActiveEffects(const SkillCombatState& combat) {
  std::map<TimedEffect, int> active;
  for (const TimedEffect effect : Enumerators<TimedEffect, IndexOf(PlayerTripleAttack) + 1>()) {
    if (combat.IsActive(effect)) active[effect] = combat.Active(effect);
  }
  return active;
}

// One effect kind with its expected outcome. The duration has no field of its own, since the test
// derives it from the text.
struct EffectCase {
  Type type;
  // Left empty for burns and stuns, which the combat state keeps apart from timed effects and
  // which the test consumes separately.
  std::map<TimedEffect, int> atLowestRank;
  std::string_view lowestText;
  // Expected text at kTopRankBonus, where the caps on single stats become visible.
  std::string_view topText;
};

// Texts and percents mostly match one to one, with a few rows that need care.
// EnemyDefenseDownStack5 reads 5% per second but is applied at once as 5 x 3 = 15. HongMengGuiYi
// and WanJieBuMie also describe an immediate blow, which leaves no timed effect and so is missing
// from their maps. The last row casts 41 to the enum to pin down that a kind without a text of its
// own falls back to the battle log, as None and LogOnly do.
std::vector<EffectCase> EffectCases() {
  return {
      {Type::None, {}, "战斗文字", "战斗文字"},
      {Type::DefenseBreak10, {{DefenseReduction, 10}}, "降低敌人10%双防3秒", "降低敌人104%双防3秒"},
      {Type::Burn, {}, "附加2%灼烧3秒", "附加96%灼烧3秒"},
      {Type::IgnoreDefense, {{IgnoreDefense, 0}}, "无视敌人防御3秒", "无视敌人防御3秒"},
      {Type::Stun, {}, "造成僵直3秒", "造成僵直3秒"},
      {Type::ParalyzeChance, {}, "10%概率麻痹3秒", "10%概率麻痹3秒"},
      {Type::PhysicalDefenseBreak20, {{DefenseReduction, 20}}, "降低敌人20%物防3秒", "降低敌人114%物防3秒"},
      {Type::LogOnly, {}, "战斗文字", "战斗文字"},
      {Type::EnemyAttackDown2, {{EnemyAttackReduction, 2}}, "降低目标2%攻击力3秒", "降低目标96%攻击力3秒"},
      {Type::EnemyDefenseDown2, {{DefenseReduction, 2}}, "削弱目标2%防御3秒", "削弱目标96%防御3秒"},
      {Type::EnemyDefenseDown3IgnoreSmall,
       {{DefenseReduction, 3}, {DefenseIgnore, 3}},
       "降低目标3%防御，无视3%防御3秒",
       "降低目标97%防御，无视97%防御3秒"},
      {Type::EnemyAttackSpeedDown3,
       {{EnemyAttackReduction, 3}, {EnemyAttackSpeedReduction, 3}},
       "降低目标3%攻击与3%攻速3秒",
       "降低目标97%攻击与97%攻速3秒"},
      {Type::EnemyDefenseDownStack5, {{DefenseReduction, 15}}, "每秒削弱目标5%防御3秒", "每秒削弱目标99%防御3秒"},
      {Type::EnemyAllStatsDown4Poison,
       {{EnemyAllStatsReduction, 4}},
       "持续削弱目标4%全属性，附带2%持续掉血3秒",
       "持续削弱目标98%全属性，附带96%持续掉血3秒"},
      {Type::EnemyDamageReductionDown2,
       {{EnemyDamageReductionReduction, 2}},
       "目标减伤降低2%3秒",
       "目标减伤降低80%3秒"},
      {Type::EnemySkillDamageDown5,
       {{EnemySkillDamageReduction, 5}},
       "使目标技能伤害降低5%3秒",
       "使目标技能伤害降低99%3秒"},
      {Type::EnemyAttackCriticalDamageDown3,
       {{EnemyAttackReduction, 3}, {EnemyCriticalDamageReduction, 3}},
       "削弱目标3%攻击、3%暴击伤害3秒",
       "削弱目标97%攻击、97%暴击伤害3秒"},
      {Type::EnemyAllStatsDown2DamageDecay,
       {{EnemyAllStatsReduction, 2}, {EnemyDamageIncreaseReduction, 10}, {EnemyFinalDamageReduction, 10}},
       "全场敌人全属性削弱2%，增伤降低10%，最终伤害降低10%3秒",
       "全场敌人全属性削弱96%，增伤降低80%，最终伤害降低104%3秒"},
      {Type::EnemyFinalDamageDown2,
       {{EnemyFinalDamageReduction, 2}},
       "削弱目标2%最终伤害3秒",
       "削弱目标96%最终伤害3秒"},
      {Type::EnemyDamageEffectsDown3,
       {{EnemyDamageIncreaseReduction, 3}, {EnemyDamageReductionReduction, 3}},
       "群体削弱3%所有增伤、减伤效果3秒",
       "群体削弱80%所有增伤、减伤效果3秒"},
      {Type::HeavenlyPulse,
       {{EnemyAllStatsReduction, 3}},
       "降低敌方全属性3%，所有攻击失效3秒",
       "降低敌方全属性97%，所有攻击失效3秒"},
      {Type::SelfLifeDefenseUp2,
       {{PlayerLifeIncrease, 2}, {PlayerDefenseIncrease, 2}},
       "临时提升自身2%生命、防御3秒",
       "临时提升自身96%生命、防御3秒"},
      {Type::SelfAttackUp4, {{PlayerAttackIncrease, 4}}, "临时提升4%攻击力3秒", "临时提升98%攻击力3秒"},
      {Type::SelfAllStatsUp3CriticalRate5,
       {{PlayerAllStatsIncrease, 3}, {PlayerCriticalRateIncrease, 5}},
       "临时提升3%全属性、5%暴击率3秒",
       "临时提升97%全属性、99%暴击率3秒"},
      {Type::SelfCriticalDamageSpeedUp5,
       {{PlayerCriticalDamageIncrease, 5}, {PlayerAttackSpeedIncrease, 5}},
       "临时提升5%暴伤、5%攻速3秒",
       "临时提升99%暴伤、99%攻速3秒"},
      {Type::SelfFinalDamageReductionUp2,
       {{PlayerFinalDamageIncrease, 2}, {PlayerDamageReductionIncrease, 2}},
       "临时提升2%最终伤害、2%减伤3秒",
       "临时提升96%最终伤害、80%减伤3秒"},
      {Type::SelfBlockUp5SkillDamageUp1,
       {{PlayerBlockIncrease, 5}, {PlayerSkillDamageIncrease, 1}},
       "临时提升5%格挡，技能伤害增幅1%3秒",
       "临时提升80%格挡，技能伤害增幅95%3秒"},
      {Type::SelfAttackDefenseUp2,
       {{PlayerAttackIncrease, 2}, {PlayerDefenseIncrease, 2}},
       "临时提升2%攻防，获得小幅削弱效果3秒",
       "临时提升96%攻防，获得小幅削弱效果3秒"},
      {Type::SelfCriticalDamageUp3,
       {{PlayerCriticalDamageIncrease, 3}},
       "临时提升3%暴击伤害3秒",
       "临时提升97%暴击伤害3秒"},
      {Type::SelfCriticalRateHitUp,
       {{PlayerCriticalRateIncrease, 2}, {PlayerHitIncrease, 5}},
       "临时提升2%暴击率、5%命中3秒",
       "临时提升96%暴击率、99%命中3秒"},
      {Type::SelfDamageIncreaseReductionUp,
       {{PlayerDamageIncrease, 6}, {PlayerDamageReductionIncrease, 4}},
       "临时提升6%增伤、4%减伤3秒",
       "临时提升80%增伤、80%减伤3秒"},
      {Type::SelfAllStatsUp8Immune,
       {{PlayerAllStatsIncrease, 8}, {PlayerNegativeImmunity, 0}},
       "临时全属性提升8%，免疫大部分负面状态3秒",
       "临时全属性提升102%，免疫大部分负面状态3秒"},
      {Type::SelfPeakState,
       {{PlayerReflectionIncrease, 3},
        {PlayerBlockIncrease, 2},
        {PlayerPenetrationIncrease, 1},
        {PlayerDefenseBreakIncrease, 2},
        {PlayerDodgeIncrease, 4}},
       "临时提升反伤3%、格挡2%、穿透1%、破防2%、躲避4%，进入巅峰状态3秒",
       "临时提升反伤80%、格挡80%、穿透80%、破防80%、躲避80%，进入巅峰状态3秒"},
      {Type::HongMengGuiYi,
       {{PlayerAllStatsIncrease, 5}},
       "无视防御造成物攻0.1%伤害，本战全属性提升5%",
       "无视防御造成物攻10%伤害，本战全属性提升99%"},
      {Type::TaiCangZhenShi,
       {{TaiCangDot, 2}, {PlayerDamageIncrease, 1}, {PlayerDamageReductionIncrease, 5}},
       "本战每秒造成敌人最大生命2%物理伤害，增伤1%，减伤5%",
       "本战每秒造成敌人最大生命96%物理伤害，增伤80%，减伤80%"},
      {Type::JiMieFenTian,
       {{PlayerLowLifeDamageIncrease, 10}, {PlayerTripleAttack, 0}},
       "本战每次攻击造成三段独立伤害，自身生命低于30%时增伤10%",
       "本战每次攻击造成三段独立伤害，自身生命低于30%时增伤80%"},
      {Type::WanJieBuMie,
       {{WanJieDot, 3}},
       "造成自身最大生命2%物理伤害，本次破防2%，本战每秒造成敌人最大生命3%物理伤害",
       "造成自身最大生命96%物理伤害，本次破防80%，本战每秒造成敌人最大生命97%物理伤害"},
      {Type::YouYuanShiDao,
       {{DefenseReduction, 5}, {EnemyOutgoingDamageReduction, 2}},
       "本战降低敌方双防5%，敌人造成伤害降低2%",
       "本战降低敌方双防99%，敌人造成伤害降低80%"},
      {Type::QianKunDingXuan,
       {{PlayerReflectionIncrease, 2}, {PlayerAttackIncrease, 5}, {PlayerDefenseIncrease, 5}},
       "本战反伤提升2%，自身攻防提升5%",
       "本战反伤提升80%，自身攻防提升99%"},
      {Type::LunHuiDuE,
       {{LunHuiDot, 3}, {LunHuiGrowth, 3}},
       "本战每3秒增伤提升3%，敌人每秒受到最近两次伤害总和3%的持续伤害",
       "本战每3秒增伤提升80%，敌人每秒受到最近两次伤害总和97%的持续伤害"},
      {Type::WuWangShengDao, {}, "五维压制敌人时直接判定重伤或陨落", "五维压制敌人时直接判定重伤或陨落"},
      {static_cast<Type>(41), {}, "战斗文字", "战斗文字"},
  };
}

TEST(SkillEffectsTest, EveryKindAppliesWhatItsTextSaysForAsLongAsItSays) {
  for (const EffectCase& one : EffectCases()) {
    SCOPED_TRACE(one.lowestText);
    const SkillDefinition skill = SkillOf(one.type);
    EXPECT_EQ(BuildSkillEffectText(skill, 0), one.lowestText);
    EXPECT_EQ(BuildSkillEffectText(skill, kTopRankBonus), one.topText);

    // A new state for each row, because the larger percent of an earlier effect would otherwise
    // win over a later one.
    SkillCombatState combat;
    // The lowest draws make the paralysis chance succeed, so its row takes the branch that costs
    // the enemy turns.
    LowestRandom random;
    const std::string log = ApplySkillEffect(skill, combat, 1000, 0, random);
    // Paralysis logs what happened, whereas its text states the chance.
    EXPECT_EQ(log, one.type == Type::ParalyzeChance ? "触发麻痹3秒" : one.lowestText);
    const bool burns = one.type == Type::Burn || one.type == Type::EnemyAllStatsDown4Poison;
    // Both burning kinds burn 2 percent, and 2 percent of the 1000 passed in is 20.
    EXPECT_EQ(combat.ConsumeBurnDamage(), burns ? 20 : 0);
    // Counted by draining: each consumed skip is one lost turn, and the loop ends on the first
    // refusal. Three seconds cost three turns.
    int lostTurns = 0;
    while (combat.ConsumeEnemySkipAttack()) ++lostTurns;
    const bool stuns = one.type == Type::Stun || one.type == Type::ParalyzeChance || one.type == Type::HeavenlyPulse;
    EXPECT_EQ(lostTurns, stuns ? 3 : 0);

    // Texts containing 本战 last the battle, which is 50 rounds here, and the others 3. After
    // exactly that many ticks the effects must still be running, and the single tick that follows
    // must end them all, so a duration wrong by one in either direction fails.
    for (int round = one.lowestText.find("本战") == std::string_view::npos ? 3 : 50; round > 0; --round)
      combat.TickRoundEnd();
    EXPECT_EQ(ActiveEffects(combat), one.atLowestRank);
    combat.TickRoundEnd();
    EXPECT_TRUE(ActiveEffects(combat).empty());
  }
}

TEST(SkillEffectsTest, ParalysisTakesOneDrawInTenAtAnyRank) {
  SkillCombatState combat;
  // The chance is 10 in 100: a draw of 10 still succeeds and 11 fails. The rank bonus of 94 is
  // passed in to show that it does not raise the chance.
  ScriptedRandom random{11, 10};
  const auto apply = [&] { return ApplySkillEffect(SkillOf(Type::ParalyzeChance), combat, 1, kTopRankBonus, random); };
  EXPECT_EQ(apply(), "未触发麻痹");
  EXPECT_FALSE(combat.ConsumeEnemySkipAttack());
  EXPECT_EQ(apply(), "触发麻痹3秒");
}

TEST(SkillEffectsTest, TheHongMengBlowGrowsFromATenthOfAPercentToTen) {
  // Walks ranks 0 to 8 through the real rank bonuses. Basis points are hundredths of a percent, so
  // 0.1 is 10 of them and the final 10 is 1000. The steps widen with rank, unlike the plain
  // addition used for other percents.
  int rank = 0;
  for (const char* expected : {"0.1", "0.41", "1.15", "2.1", "3.25", "4.62", "6.2", "7.99", "10"}) {
    EXPECT_EQ(FormatBasisPointPercent(GetHongMengDamageBasisPoints(SkillRuleService::GetRankDamageBonus(rank++))),
              expected);
  }
  // Guards the zero inside the fraction: 105 basis points must not be shown as 1.5, although
  // trailing zeros are dropped, as in 2.1.
  EXPECT_EQ(FormatBasisPointPercent(105), "1.05");
}

TEST(SkillDescriptionTest, NamesDamageEffectAndRankBonus) {
  SkillDefinition skill = SkillOf(Type::EnemyDefenseDown2);
  skill.addsSkillDamage = false;
  EXPECT_EQ(BuildSkillEffectDescription(skill, 0, nullptr), "效果：削弱目标2%防御3秒");
  // A base percent is described even while addsSkillDamage is false. Rank 2 brings a bonus of 10,
  // which raises the damage from 120 to 130 and the defense reduction from 2 to 12.
  skill.baseDamagePercent = 120;
  EXPECT_EQ(BuildSkillEffectDescription(skill, 2, nullptr), "效果：造成130%伤害，削弱目标12%防御3秒\n品阶加成 +10%");

  // With no effect text to show, the damage part stands alone, even at 0%. Once that is switched
  // off as well, the plain description is the last resort.
  SkillDefinition silent{.effectDescription = "说明", .effectType = Type::LogOnly};
  EXPECT_EQ(BuildSkillEffectDescription(silent, 0, nullptr), "效果：造成0%伤害");
  silent.addsSkillDamage = false;
  EXPECT_EQ(BuildSkillEffectDescription(silent, 0, nullptr), "效果：说明");
}

TEST(GroupKillTest, GrowsWithRankAndTenfoldWithAPerfectBookSpirit) {
  PlayerState perfect;
  // A release rate of 100 is what turns on the tenfold capacity.
  perfect.skills.releaseRate = 100;
  const struct {
    std::string_view id;
    // The first two skills gain two kills per rank, so rank 8 gives 1 + 2 x 8 = 17, and the next
    // two gain one per rank. Spaces around an id are ignored. SuiMuJin is no group skill: it stays
    // at one kill, and the spirit does not multiply it.
    int rank, plain, withSpirit;
  } cases[] = {{"TaiCangZhenShiGong", 8, 17, 170}, {"YouYuanShiDaoDian", 4, 9, 90}, {" XingHePo ", 3, 4, 40},
               {"BiLuoFenXiaoGong", 0, 1, 10},     {"BiLuoFenXiaoGong", 5, 6, 60},  {"SuiMuJin", 8, 1, 1}};
  for (const auto& one : cases) {
    EXPECT_EQ(GetGroupKillCapacity(one.id, one.rank, nullptr), one.plain);
    EXPECT_EQ(GetGroupKillCapacity(one.id, one.rank, &perfect), one.withSpirit);
  }

  const SkillDefinition skill{.id = "TaiCangZhenShiGong"};
  // At rank 0 the capacity is a single kill, so the description leaves the group lines out.
  EXPECT_EQ(BuildSkillEffectDescription(skill, 0, nullptr), "效果：造成0%伤害");
  EXPECT_TRUE(BuildSkillEffectDescription(skill, 4, nullptr).ends_with("9个，书灵100%后可×10"));
  // Rank 4 gives 1 + 2 x 4 = 9 kills, which the perfect spirit turns into 90. Without a player, as
  // in the line before, the tenfold is only announced as possible.
  EXPECT_EQ(BuildSkillEffectDescription(skill, 4, &perfect),
            "效果：造成30%伤害\n品阶加成 +30%\n群攻功法：触发并击杀当前敌人时，可一次结算90个同类敌人（禁地不生效）\n"
            "品质成长：当前品质基础群攻 9个，书灵100%已生效×10");
}

}  // namespace
}  // namespace Halvenor
