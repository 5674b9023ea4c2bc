/*
 * Keeps the rules of the skill effects in one table, where a row joins the words for an effect to
 * the terms that it applies. `ApplySkillEffect` finds the row by the skill's effect type, puts its
 * terms into the combat state and returns the words; `BuildSkillEffectText` fills the same row's
 * placeholders. Both raise the numbers by the same rank bonus, so the text and the battle agree as
 * long as they are given the same bonus. A type without a row changes no combat state and shows
 * the skill's own battle text.
 */
#include "combat/skill_effects.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/lookup.h"
#include "base/number_format.h"
#include "base/text.h"
#include "catalog/skill_rule_service.h"

namespace Halvenor::SkillCombatService {
namespace {

// Tells `ApplySkillEffect` what to do with a term. The two `Show` kinds do nothing there and exist
// only to give a placeholder its number.
enum class Action {
  Nothing,
  Apply,             ///< Starts a timed effect.
  Stack,             ///< The same, with the percent once for each round of the duration.
  Burn,              ///< Burns for a share of the attack's normal damage.
  SkipTurns,         ///< The enemy loses a turn for each round of the duration.
  Paralyze,          ///< The same, with the percent as its chance.
  Show,              ///< A number that the attack or the combat state applies by itself.
  ShowHongMengBlow,  ///< The same, for the one that is counted in basis points.
};

/// One thing that an effect does.
struct Term {
  // The default fills the places of the array that a rule leaves open, so they are passed over
  // when the rule is applied.
  Action action = Action::Nothing;
  // Has a meaning only for `Apply` and `Stack`. In other terms it holds the first enumerator,
  // which must not be read as an effect.
  TimedEffect effect{};
  RankedPercent percent;
};

/// Each "{}" of the text shows the number of the next term, so the terms without a number come last.
struct EffectRule {
  SkillEffectType type;
  std::string_view text;
  // A row may hold fewer terms but not more: a sixth one does not compile until the size is
  // raised.
  std::array<Term, 5> terms;
};

// Read from `RankedPercent` itself, so a term without a cap here and one built directly have the
// same limit.
constexpr int kUncapped = RankedPercent{}.cap;

// With base 5 and cap 100, a rank bonus of 20 gives 25 and one of 98 gives 100. The switches leave
// the base at 0: `IsActive` looks at the rounds alone, so they are on even at 0%.
constexpr Term Timed(TimedEffect effect, int base = 0, int cap = kUncapped) {
  return {.action = Action::Apply, .effect = effect, .percent = {.base = base, .cap = cap}};
}

// Where the number is also a rule of the battle, pass the shared constant, such as
// `kLowLifePercent`, and not a copy of its value, so that the text follows it.
constexpr Term Shown(RankedPercent percent) { return {.action = Action::Show, .percent = percent}; }

/// A number that is the same at every rank.
constexpr RankedPercent Fixed(int value) { return {.base = value, .cap = value}; }

// At a rank bonus of 20 this burns for 22% of the normal damage, which is 220 for a hit of 1000.
constexpr Term kBurn{.action = Action::Burn, .percent = {.base = 2}};
// The percent of this term is not used, so a row must not place it where a placeholder would show
// it.
constexpr Term kSkipTurns{.action = Action::SkipTurns};
// Base and cap are equal, so the chance stays at 10% at every rank and only the duration differs
// between skills.
constexpr Term kParalyze{.action = Action::Paralyze, .percent = Fixed(10)};

using enum TimedEffect;
using Type = SkillEffectType;

// clang-format off
constexpr auto kEffectRules = std::to_array<EffectRule>({
    {Type::DefenseBreak10, "降低敌人{}%双防", {Timed(DefenseReduction, 10)}},
    {Type::Burn, "附加{}%灼烧", {kBurn}},
    {Type::IgnoreDefense, "无视敌人防御", {Timed(IgnoreDefense)}},
    {Type::Stun, "造成僵直", {kSkipTurns}},
    {Type::ParalyzeChance, "{}%概率麻痹", {kParalyze}},
    {Type::PhysicalDefenseBreak20, "降低敌人{}%物防", {Timed(DefenseReduction, 20)}},

    {Type::EnemyAttackDown2, "降低目标{}%攻击力", {Timed(EnemyAttackReduction, 2)}},
    {Type::EnemyDefenseDown2, "削弱目标{}%防御", {Timed(DefenseReduction, 2)}},
    {Type::EnemyDefenseDown3IgnoreSmall, "降低目标{}%防御，无视{}%防御",
     {Timed(DefenseReduction, 3), Timed(DefenseIgnore, 3)}},
    {Type::EnemyAttackSpeedDown3, "降低目标{}%攻击与{}%攻速",
     {Timed(EnemyAttackReduction, 3), Timed(EnemyAttackSpeedReduction, 3, 10000)}},
    {Type::EnemyDefenseDownStack5, "每秒削弱目标{}%防御",
     {Term{.action = Action::Stack, .effect = DefenseReduction, .percent = {.base = 5}}}},
    {Type::EnemyAllStatsDown4Poison, "持续削弱目标{}%全属性，附带{}%持续掉血",
     {Timed(EnemyAllStatsReduction, 4), kBurn}},
    {Type::EnemyDamageReductionDown2, "目标减伤降低{}%", {Timed(EnemyDamageReductionReduction, 2, 80)}},
    {Type::EnemySkillDamageDown5, "使目标技能伤害降低{}%", {Timed(EnemySkillDamageReduction, 5)}},
    {Type::EnemyAttackCriticalDamageDown3, "削弱目标{}%攻击、{}%暴击伤害",
     {Timed(EnemyAttackReduction, 3), Timed(EnemyCriticalDamageReduction, 3, 10000)}},
    {Type::EnemyAllStatsDown2DamageDecay, "全场敌人全属性削弱{}%，增伤降低{}%，最终伤害降低{}%",
     {Timed(EnemyAllStatsReduction, 2), Timed(EnemyDamageIncreaseReduction, 10, 80),
      Timed(EnemyFinalDamageReduction, 10, 10000)}},
    {Type::EnemyFinalDamageDown2, "削弱目标{}%最终伤害", {Timed(EnemyFinalDamageReduction, 2, 10000)}},
    {Type::EnemyDamageEffectsDown3, "群体削弱{}%所有增伤、减伤效果",
     {Timed(EnemyDamageIncreaseReduction, 3, 80), Timed(EnemyDamageReductionReduction, 3, 80)}},
    {Type::HeavenlyPulse, "降低敌方全属性{}%，所有攻击失效", {Timed(EnemyAllStatsReduction, 3), kSkipTurns}},

    {Type::SelfLifeDefenseUp2, "临时提升自身{}%生命、防御",
     {Timed(PlayerLifeIncrease, 2), Timed(PlayerDefenseIncrease, 2)}},
    {Type::SelfAttackUp4, "临时提升{}%攻击力", {Timed(PlayerAttackIncrease, 4)}},
    {Type::SelfAllStatsUp3CriticalRate5, "临时提升{}%全属性、{}%暴击率",
     {Timed(PlayerAllStatsIncrease, 3), Timed(PlayerCriticalRateIncrease, 5, 100)}},
    {Type::SelfCriticalDamageSpeedUp5, "临时提升{}%暴伤、{}%攻速",
     {Timed(PlayerCriticalDamageIncrease, 5, 10000), Timed(PlayerAttackSpeedIncrease, 5, 10000)}},
    {Type::SelfFinalDamageReductionUp2, "临时提升{}%最终伤害、{}%减伤",
     {Timed(PlayerFinalDamageIncrease, 2, 10000), Timed(PlayerDamageReductionIncrease, 2, 80)}},
    {Type::SelfBlockUp5SkillDamageUp1, "临时提升{}%格挡，技能伤害增幅{}%",
     {Timed(PlayerBlockIncrease, 5, 80), Timed(PlayerSkillDamageIncrease, 1)}},
    {Type::SelfAttackDefenseUp2, "临时提升{}%攻防，获得小幅削弱效果",
     {Timed(PlayerAttackIncrease, 2), Timed(PlayerDefenseIncrease, 2)}},
    {Type::SelfCriticalDamageUp3, "临时提升{}%暴击伤害", {Timed(PlayerCriticalDamageIncrease, 3, 10000)}},
    {Type::SelfCriticalRateHitUp, "临时提升{}%暴击率、{}%命中",
     {Timed(PlayerCriticalRateIncrease, 2, 100), Timed(PlayerHitIncrease, 5, 100)}},
    {Type::SelfDamageIncreaseReductionUp, "临时提升{}%增伤、{}%减伤",
     {Timed(PlayerDamageIncrease, 6, 80), Timed(PlayerDamageReductionIncrease, 4, 80)}},
    {Type::SelfAllStatsUp8Immune, "临时全属性提升{}%，免疫大部分负面状态",
     {Timed(PlayerAllStatsIncrease, 8), Timed(PlayerNegativeImmunity)}},
    {Type::SelfPeakState, "临时提升反伤{}%、格挡{}%、穿透{}%、破防{}%、躲避{}%，进入巅峰状态",
     {Timed(PlayerReflectionIncrease, 3, 80), Timed(PlayerBlockIncrease, 2, 80),
      Timed(PlayerPenetrationIncrease, 1, 80), Timed(PlayerDefenseBreakIncrease, 2, 80),
      Timed(PlayerDodgeIncrease, 4, 80)}},

    {Type::HongMengGuiYi, "无视防御造成物攻{}%伤害，本战全属性提升{}%",
     {Term{.action = Action::ShowHongMengBlow}, Timed(PlayerAllStatsIncrease, 5)}},
    {Type::TaiCangZhenShi, "本战每秒造成敌人最大生命{}%物理伤害，增伤{}%，减伤{}%",
     {Timed(TaiCangDot, 2), Timed(PlayerDamageIncrease, 1, 80), Timed(PlayerDamageReductionIncrease, 5, 80)}},
    {Type::JiMieFenTian, "本战每次攻击造成三段独立伤害，自身生命低于{}%时增伤{}%",
     {Shown(Fixed(SkillCombatState::kLowLifePercent)), Timed(PlayerLowLifeDamageIncrease, 10, 80),
      Timed(PlayerTripleAttack)}},
    {Type::WanJieBuMie, "造成自身最大生命{}%物理伤害，本次破防{}%，本战每秒造成敌人最大生命{}%物理伤害",
     {Shown(kWanJieLifeShare), Shown(kWanJieDefenseBreak), Timed(WanJieDot, 3)}},
    {Type::YouYuanShiDao, "本战降低敌方双防{}%，敌人造成伤害降低{}%",
     {Timed(DefenseReduction, 5), Timed(EnemyOutgoingDamageReduction, 2, 80)}},
    {Type::QianKunDingXuan, "本战反伤提升{}%，自身攻防提升{}%",
     {Timed(PlayerReflectionIncrease, 2, 80), Timed(PlayerAttackIncrease, 5), Timed(PlayerDefenseIncrease, 5)}},
    {Type::LunHuiDuE, "本战每{}秒增伤提升{}%，敌人每秒受到最近两次伤害总和{}%的持续伤害",
     {Shown(Fixed(SkillCombatState::kLunHuiGrowthRounds)), Timed(LunHuiGrowth, 3, 80), Timed(LunHuiDot, 3)}},
    {Type::WuWangShengDao, "五维压制敌人时直接判定重伤或陨落", {}},
});
// clang-format on

const EffectRule* FindRule(const SkillDefinition& skill) {
  // Gives null for a type that has no row, which both callers test before they use it.
  return FindRow(kEffectRules, &EffectRule::type, skill.effectType);
}

/// The judgement is over at once, and the battle-long kinds say so in their own words.
bool NamesItsDuration(Type type) { return !IsPreDamageBattleLongEffect(type) && type != Type::WuWangShengDao; }

// Basis points need a decimal point and their own scale, so this one kind does not go through
// `RankedPercent`.
std::string FormatTerm(const Term& term, int rankBonus) {
  return term.action == Action::ShowHongMengBlow ? FormatBasisPointPercent(GetHongMengDamageBasisPoints(rankBonus))
                                                 : Concat(term.percent.At(rankBonus));
}

}  // namespace

int GetHongMengDamageBasisPoints(int rankBonus) {
  constexpr int kLowest = 10;
  constexpr int kHighest = 1000;
  const int topBonus = SkillRuleService::GetRankDamageBonus(SkillRuleService::kMaxRank);
  // Runs in a straight line from the lowest value at no bonus to the highest at the top rank. If
  // the top bonus were 100, a bonus of 50 would give 10 + 50 * 990 / 100 = 505, which reads
  // "5.05". Multiplying first keeps the fraction that 990 / 100 would lose. The top bonus must be
  // above 0, since it is the divisor.
  return kLowest + std::clamp(rankBonus, 0, topBonus) * (kHighest - kLowest) / topBonus;
}

int GetSkillDamagePercent(const SkillDefinition& skill, int rankBonus) {
  // Without a cap, each point of rank bonus adds a full point: a base of 150 with a bonus of 20
  // gives 170.
  return RankedPercent{.base = skill.BaseDamagePercent()}.At(rankBonus);
}

bool IsPreDamageBattleLongEffect(SkillEffectType effectType) {
  // Depends on the order in which `SkillEffectType` declares its values. One that is added or
  // moved between these two becomes battle-long, which changes both its duration and its text.
  return effectType >= Type::HongMengGuiYi && effectType <= Type::LunHuiDuE;
}

std::string ApplySkillEffect(const SkillDefinition& skill, SkillCombatState& combatState, std::int64_t normalDamage,
                             int rankBonus, Random& random) {
  const EffectRule* rule = FindRule(skill);
  if (rule == nullptr) return skill.battleEffectLog;

  // One second of a skill's duration is one round here. The battle-long kinds take the round limit
  // of a battle instead, so their timers do not run out before it is reached.
  const int rounds =
      IsPreDamageBattleLongEffect(rule->type) ? SkillCombatState::kMaxBattleRounds : skill.DurationSeconds();
  for (const Term& term : rule->terms) {
    const std::int64_t percent = term.percent.At(rankBonus);
    switch (term.action) {
      case Action::Apply:
        combatState.Apply(term.effect, percent, rounds);
        break;
      case Action::Stack:
        // The whole sum counts from the first round and does not build up: 5% for 3 rounds is 15%
        // at once. The lower bound of 1 keeps a skill without a duration from stacking to 0%.
        combatState.Apply(term.effect, percent * std::max(1, rounds), rounds);
        break;
      case Action::Burn:
        // The burn is fixed as an amount at this point, so later changes to the attack do not
        // alter it.
        combatState.ApplyBurn(Scale(normalDamage, percent, 100), rounds);
        break;
      case Action::SkipTurns:
        combatState.ApplyEnemySkip(rounds);
        break;
      case Action::Paralyze:
        // Both outcomes return from inside the loop, because the log has to tell how the roll
        // went. Terms placed after this one in a row would therefore never be applied, so it has
        // to come last.
        if (!RollPercent(random, percent)) return "未触发麻痹";
        combatState.ApplyEnemySkip(rounds);
        return Concat("触发麻痹", rounds, "秒");
      case Action::Nothing:
      case Action::Show:
      case Action::ShowHongMengBlow:
        break;
    }
  }
  return BuildSkillEffectText(skill, rankBonus);
}

std::string BuildSkillEffectText(const SkillDefinition& skill, int rankBonus) {
  constexpr std::string_view kPlaceholder = "{}";
  const EffectRule* rule = FindRule(skill);
  if (rule == nullptr) return skill.battleEffectLog;

  std::string text;
  std::string_view rest = rule->text;
  // The first placeholder takes the first term, the second the next. With a rank bonus of 2,
  // "降低目标{}%防御，无视{}%防御" and its two terms of 3 become "降低目标5%防御，无视5%防御", followed by the duration.
  for (const Term& term : rule->terms) {
    const std::size_t position = rest.find(kPlaceholder);
    // Once no placeholder is left, the remaining terms have no number to show. A text with no
    // placeholder at all ends the loop at its first term and is added whole below.
    if (position == std::string_view::npos) break;
    Append(text, rest.substr(0, position), FormatTerm(term, rankBonus));
    rest.remove_prefix(position + kPlaceholder.size());
  }
  text += rest;
  // The duration follows the last word directly, so the texts of these rows are worded to end
  // where it can be added.
  if (NamesItsDuration(rule->type)) Append(text, skill.DurationSeconds(), "秒");
  return text;
}

std::string FormatBasisPointPercent(int basisPoints) {
  const std::int64_t whole = NonNegative(basisPoints) / 100;
  const std::int64_t hundredths = NonNegative(basisPoints) % 100;
  if (hundredths == 0) return Concat(whole);
  // Only hundredths below 10 need the padding: 105 reads "1.05", where "1.5" would be ten times
  // the fraction. A negative input counts as 0.
  return hundredths % 10 == 0 ? Concat(whole, '.', hundredths / 10) : Concat(whole, '.', PadWithZeros(hundredths, 2));
}

}  // namespace Halvenor::SkillCombatService
