/*
 * Works out one player attack from hit roll to summed damage and log. BuildPlayerAttack rolls the
 * hit, then the skill release, and lets LandedAttack resolve the blows. LandedAttack applies the
 * skill's effect to the shared combat state, buffs its own copies of both sides and sends one or
 * more blows through Strike into a running total. The order matters: some effects must be in place
 * before the stats are taken, others need the normal damage first. Neither side's life is reduced
 * here; the caller gets the damage in the result.
 */
#include "combat/player_attack.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "combat/combat_log_text.h"
#include "combat/group_kill.h"
#include "combat/skill_effects.h"
#include "combat/skill_picks.h"

namespace Halvenor::SkillCombatService {
namespace {

constexpr int kTripleAttackSegments = 3;

/// The skill that an attack released; none for a plain attack.
struct Release {
  // Not owned; it points to what the config returned.
  const SkillDefinition* skill = nullptr;
  int rank = 0;

  SkillEffectType Effect() const { return skill == nullptr ? SkillEffectType::None : skill->effectType; }
  int RankBonus() const { return SkillRuleService::GetRankDamageBonus(rank); }
  // Needs a skill, so plain attacks must not call it.
  std::string ColoredName() const { return CombatLogText::SkillName(skill->displayName); }
};

Release RollRelease(const PlayerState& state, const SkillConfig& config, Random& random) {
  // With nothing learned, no release is rolled. This check also comes before the slot below is
  // dereferenced.
  if (state.skills.LearnedSkillCount() == 0 || !SkillRuleService::RollGlobalRelease(state, random)) return {};
  const auto slot = SkillRuleService::TryGetRandomLearnedSkill(state, random);
  return {.skill = config.GetSkillById(slot->skillId), .rank = slot->rank};
}

std::int64_t SumFiveStats(const PlayerCombatStats& stats) {
  // Starting from an Int128 makes the whole sum 128 bits wide, so five huge stats saturate at the
  // end and do not overflow on the way.
  return Saturate(Int128{stats.life} + stats.physicalAttack + stats.physicalDefense + stats.magicAttack +
                  stats.magicDefense);
}

/// An attack that has passed its hit roll. Both sides keep the stats that they had when it landed.
class LandedAttack {
 public:
  LandedAttack(const Combatant& player, const Combatant& enemy, Release release, SkillCombatState& combatState,
               Random& random)
      : player_(player), enemy_(enemy), release_(release), combatState_(combatState), random_(random) {}

  // Callable only on a temporary, since it overwrites the copied stats and moves the total out:
  // one object resolves one attack.
  SkillAttackResult Resolve() && {
    // Battle-long effects of this kind are applied before the buffs below are read, so they
    // already count for this attack. They get 0 as normal damage because none is known yet.
    const bool effectComesFirst = IsPreDamageBattleLongEffect(release_.Effect());
    std::string effectLog = effectComesFirst ? ApplyEffect(0) : "";
    player_ = Buffed(player_, combatState_);
    enemy_ = Debuffed(enemy_, combatState_);
    // A successful judgement replaces the whole strike. When it fails, the attack goes on as
    // usual.
    if (release_.Effect() == SkillEffectType::WuWangShengDao && TryJudge()) return std::move(total_);

    const std::int64_t normalDamage = NormalDamage();
    const std::int64_t damage = WithSkillDamage(normalDamage);
    // Runs after the damage is computed, so the effect cannot raise that figure, but before the
    // segments, which read the combat state again. It receives the normal damage without the
    // skill's bonus.
    if (release_.skill != nullptr && !effectComesFirst) effectLog = ApplyEffect(normalDamage);

    StrikeSegments(damage, effectLog);
    if (release_.Effect() == SkillEffectType::HongMengGuiYi) StrikeHongMengBlow();
    if (release_.Effect() == SkillEffectType::WanJieBuMie) StrikeWanJieBlow();
    return std::move(total_);
  }

 private:
  std::string ApplyEffect(std::int64_t normalDamage) {
    return ApplySkillEffect(*release_.skill, combatState_, normalDamage, release_.RankBonus(), random_);
  }

  /// Twice the enemy's stats fell it. Four fifths of them take half its life, but never the last point.
  bool TryJudge() {
    const std::int64_t own = SumFiveStats(player_.stats);
    // At least 1, so an enemy without stats does not fall to a player who has none either.
    const std::int64_t other = std::max<std::int64_t>(1, SumFiveStats(enemy_.stats));
    const bool falls = own >= MultiplyCapped(other, 2);
    // Multiplying both sides avoids the rounding of a division. Against 100, a sum of 200 fells,
    // 80 wounds (800 is not below 800) and 79 does nothing.
    if (!falls && MultiplyCapped(own, 10) < MultiplyCapped(other, 8)) return false;

    // With 100 maximum life a wound takes 50, but at 30 life left it takes 29. At 1 life it comes
    // to 0, and the next line turns that into a failed judgement.
    const std::int64_t damage = falls ? enemy_.life : std::min(enemy_.maxLife / 2, enemy_.life - 1);
    if (damage <= 0) return false;
    // Goes straight to Add and not through Strike, so the judged damage is not altered by a
    // further calculation.
    Add({.damage = damage,
         .logText = Concat(player_.name, " 使用", release_.ColoredName(), " 判定", enemy_.name, falls ? "陨落" : "重伤",
                           "，造成", CombatLogText::DamageValue(damage), "伤害")});
    return true;
  }

  std::int64_t NormalDamage() const {
    const bool ignoresDefense = release_.Effect() == SkillEffectType::IgnoreDefense;
    return CalculateNormalDamage(player_.stats.physicalAttack,
                                 ignoresDefense ? 0 : enemy_.stats.physicalDefense.Value(),
                                 player_.stats.percents->defenseBreakPercent);
  }

  std::int64_t WithSkillDamage(std::int64_t normalDamage) const {
    if (release_.skill == nullptr || !release_.skill->AddsSkillDamage()) return normalDamage;
    // The three percents are summed before they are applied: 150 + 20 - 30 gives 140, which turns
    // 1,000 into 2,400. A negative sum counts as 0, so a reduction can cancel the bonus but not
    // cut into the normal damage.
    const std::int64_t bonus = std::int64_t{GetSkillDamagePercent(*release_.skill, release_.RankBonus())} +
                               combatState_.Active(TimedEffect::PlayerSkillDamageIncrease) -
                               combatState_.Active(TimedEffect::EnemySkillDamageReduction);
    return ApplyPercentIncrease(normalDamage, bonus);
  }

  std::string LogPrefix(std::string_view segment) const {
    if (release_.skill == nullptr) return Concat(player_.name, " 对", enemy_.name, ' ', segment, "造成伤害 ");
    return Concat(player_.name, " 使用", release_.ColoredName(), " 对", enemy_.name, ' ', segment, "造成");
  }

  void StrikeSegments(std::int64_t damage, std::string_view effectLog) {
    // Read once for all segments, from the life the player had when the attack landed.
    const int extraPercent = combatState_.GetPlayerLowLifeDamageIncreasePercent(player_.life, player_.maxLife);
    const int segments = combatState_.IsActive(TimedEffect::PlayerTripleAttack) ? kTripleAttackSegments : 1;
    for (int segment = 1; segment <= segments; ++segment) {
      // Each segment strikes with the full damage, not a third of it, and is resolved on its own.
      // The effect's text goes with the first one only, or it would appear three times.
      Strike({.logPrefix = LogPrefix(segments > 1 ? Concat("第", segment, "段") : ""),
              .baseDamage = damage,
              .effectLog = segment == 1 ? effectLog : "",
              .extraDamageIncreasePercent = extraPercent});
    }
  }

  void StrikeHongMengBlow() {
    const int basisPoints = GetHongMengDamageBasisPoints(release_.RankBonus());
    // In basis points, 10,000 being the whole attack: 15,000 would turn an attack of 2,000 into
    // 3,000. The attack is scaled directly, without CalculateNormalDamage, so defense is not
    // subtracted here.
    Strike({.logPrefix = Concat(player_.name, " 引动", release_.ColoredName(), " 无视防御造成"),
            .baseDamage = Scale(player_.stats.physicalAttack, basisPoints, 10'000)});
  }

  void StrikeWanJieBlow() {
    const int rankBonus = release_.RankBonus();
    // This blow draws its force from the player's maximum life in place of the attack.
    const std::int64_t force = Scale(player_.maxLife, kWanJieLifeShare.At(rankBonus), 100);
    // The skill's own defense break and the player's are added, then held to the skill's cap.
    const int defenseBreak = std::min(kWanJieDefenseBreak.cap,
                                      kWanJieDefenseBreak.At(rankBonus) + player_.stats.percents->defenseBreakPercent);
    Strike({.logPrefix = Concat(player_.name, " 以", release_.ColoredName(), " 轰击", enemy_.name, "造成"),
            .baseDamage = CalculateNormalDamage(force, enemy_.stats.physicalDefense, defenseBreak)});
  }

  void Strike(Blow blow) { Add(BuildResultFromBaseDamage(player_, enemy_, std::move(blow), random_)); }

  // Every hit passes through here, judgements included, so the combat state records each one
  // separately while the totals saturate.
  void Add(const SkillAttackResult& hit) {
    total_.damage = AddCapped(total_.damage, hit.damage);
    total_.reflectedDamage = AddCapped(total_.reflectedDamage, hit.reflectedDamage);
    CombatLogText::AppendLine(total_.logText, hit.logText);
    CombatLogText::AppendLine(total_.reflectionLogText, hit.reflectionLogText);
    combatState_.RecordPlayerDamage(hit.damage);
  }

  // Copies, because Resolve replaces both with their buffed or debuffed versions.
  Combatant player_;
  Combatant enemy_;
  Release release_;
  // A reference, so effects started by this attack outlast it.
  SkillCombatState& combatState_;
  Random& random_;
  SkillAttackResult total_;
};

}  // namespace

SkillAttackResult BuildPlayerAttack(const PlayerState& state, const SkillConfig& config, SkillCombatState& combatState,
                                    const Combatant& player, const Combatant& enemy, Random& random) {
  // The adjusted stats serve the hit roll only. LandedAttack receives the plain ones and adjusts
  // them itself; passing these on would apply the buffs twice.
  const int hitPercent = combatState.ApplyPlayerBuffs(player.stats).percents->hitPercent;
  const int dodgePercent = combatState.ApplyEnemyDebuffs(enemy.stats).percents->dodgePercent;
  // A miss ends the attack before a skill is rolled, so it triggers no effect.
  if (!RollHit(random, hitPercent, dodgePercent)) return BuildMissResult(player, enemy);

  const Release release = RollRelease(state, config, random);
  SkillAttackResult result = LandedAttack(player, enemy, release, combatState, random).Resolve();
  if (release.skill != nullptr) {
    result.triggeredSkillId = release.skill->id;
    // The capacity depends on the rank as well as the skill. Plain attacks leave both fields at
    // their defaults.
    result.groupKillCapacity = GetGroupKillCapacity(release.skill->id, release.rank, &state);
  }
  return result;
}

}  // namespace Halvenor::SkillCombatService
