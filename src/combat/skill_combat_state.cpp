/*
 * Holds the effects that skills have started in one battle and works them into the stats of both
 * sides. Skills start timers, burns and lost turns here; the stats are then worked out afresh from
 * what is running, on copies, so an effect that ends needs no undoing. Timed effects shrink in
 * `TickRoundEnd`, while the burn and the lost turns shrink only when their own consuming calls are
 * made. Durations are therefore right only if each of these calls comes once at its moment of the
 * round.
 */
#include "combat/skill_combat_state.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"

namespace Halvenor {

namespace {

using enum TimedEffect;

/// Far above any percent that a skill gives, and low enough that two of them can be added.
constexpr int kMaxPercent = 1'000'000;

}  // namespace

// With 10% for 3 rounds and then 5% for 5, the timer holds 10% and 6 ticks, so the stronger
// percent also gets the longer time. A duration of 0 or less still lasts until the end of this
// round.
void SkillCombatState::Apply(TimedEffect effect, std::int64_t percent, int rounds) {
  Timer& timer = timed_[effect];
  timer.percent = std::max(timer.percent, ClampPercent(percent, kMaxPercent));
  // One more, because the round in which an effect starts ends with a tick too.
  timer.rounds = std::max(timer.rounds, NonNegative(rounds) + 1);
}

void SkillCombatState::ApplyBurn(std::int64_t damage, int rounds) {
  // The 1 makes even a burn whose share of the damage comes to nothing hurt a little.
  burnDamage_ = std::max<std::int64_t>({burnDamage_, damage, 1});
  burnRounds_ = std::max(burnRounds_, NonNegative(rounds) + 1);
}

// Nothing is added here, unlike for the timers, because a turn is counted when it is lost and not
// at the round end. Skips of 2 and 3 turns cost 3 turns, not 5.
void SkillCombatState::ApplyEnemySkip(int turns) { enemySkipAttackRounds_ = std::max(enemySkipAttackRounds_, turns); }

PlayerCombatStats SkillCombatState::ApplyPlayerBuffs(PlayerCombatStats stats) const {
  const auto raise = [this](Amount& stat, TimedEffect effect) {
    // The two percents are added before they are applied: 3% to all stats and 4% to attack turn
    // 100 into 107.
    stat = ApplyPercentIncrease(stat, Active(PlayerAllStatsIncrease) + Active(effect));
  };
  raise(stats.life, PlayerLifeIncrease);
  raise(stats.physicalAttack, PlayerAttackIncrease);
  raise(stats.magicAttack, PlayerAttackIncrease);
  raise(stats.physicalDefense, PlayerDefenseIncrease);
  raise(stats.magicDefense, PlayerDefenseIncrease);

  const CombatPercents gains{
      .hitPercent = Active(PlayerHitIncrease),
      .dodgePercent = Active(PlayerDodgeIncrease),
      .penetrationPercent = Active(PlayerPenetrationIncrease),
      .blockPercent = Active(PlayerBlockIncrease),
      .damageReductionPercent = Active(PlayerDamageReductionIncrease),
      .damageIncreasePercent = Active(PlayerDamageIncrease) + lunHuiDamageIncreasePercent_,
      .reflectionPercent = Active(PlayerReflectionIncrease),
      .defenseBreakPercent = Active(PlayerDefenseBreakIncrease),
      .criticalRatePercent = Active(PlayerCriticalRateIncrease),
      .criticalDamagePercent = Active(PlayerCriticalDamageIncrease),
      .attackSpeedPercent = Active(PlayerAttackSpeedIncrease),
      .finalDamagePercent = Active(PlayerFinalDamageIncrease),
  };
  stats.percents = *stats.percents + gains;
  return stats;
}

PlayerCombatStats SkillCombatState::ApplyEnemyDebuffs(PlayerCombatStats stats) const {
  const int allStats = Active(EnemyAllStatsReduction);
  stats.life = ApplyPercentDecrease(stats.life, allStats);
  for (Amount* attack : {&stats.physicalAttack, &stats.magicAttack}) {
    *attack = ApplyPercentDecrease(*attack, allStats + Active(EnemyAttackReduction));
  }
  for (Amount* defense : {&stats.physicalDefense, &stats.magicDefense}) {
    // The reductions are summed and applied first, and the ignored share is taken from what
    // remains. A defense of 1000 with 10% reduction and 3% ignored goes to 900 and then 873.
    const std::int64_t reduced = ApplyPercentDecrease(*defense, allStats + Active(DefenseReduction));
    *defense = IsActive(IgnoreDefense) ? 0 : ApplyPercentDecrease(reduced, Active(DefenseIgnore));
  }

  const CombatPercents losses{
      .damageReductionPercent = -Active(EnemyDamageReductionReduction),
      .damageIncreasePercent = -Active(EnemyDamageIncreaseReduction),
      .criticalDamagePercent = -Active(EnemyCriticalDamageReduction),
      .attackSpeedPercent = -Active(EnemyAttackSpeedReduction),
      .finalDamagePercent = -Active(EnemyFinalDamageReduction),
  };
  stats.percents = *stats.percents + losses;
  return stats;
}

int SkillCombatState::GetPlayerLowLifeDamageIncreasePercent(std::int64_t currentLife, std::int64_t maxLife) const {
  // For a maximum of 1000, a life of 300 counts as low and 301 does not. The lower bound of 1
  // keeps the bonus within reach when the share of a tiny maximum is less than one point.
  const std::int64_t threshold = std::max<std::int64_t>(1, Scale(maxLife, kLowLifePercent, 100));
  return maxLife > 0 && currentLife <= threshold ? Active(PlayerLowLifeDamageIncrease) : 0;
}

void SkillCombatState::RecordPlayerDamage(std::int64_t damage) {
  // The older of the two hits drops out: after 50, 70 and 20 the total is 90. A hit without damage
  // pushes nothing out.
  if (damage > 0) previousPlayerDamage_ = std::exchange(latestPlayerDamage_, damage);
}

std::int64_t SkillCombatState::GetRecentPlayerDamageTotal() const {
  return AddCapped(latestPlayerDamage_, previousPlayerDamage_);
}

bool SkillCombatState::ConsumeEnemySkipAttack() {
  if (enemySkipAttackRounds_ == 0) return false;
  --enemySkipAttackRounds_;
  return true;
}

std::int64_t SkillCombatState::ConsumeBurnDamage() {
  if (burnRounds_ == 0) return 0;
  // The last round hands out the damage and clears it in one step. Otherwise a later, weaker burn
  // would inherit it through the maximum in `ApplyBurn`.
  return --burnRounds_ > 0 ? burnDamage_ : std::exchange(burnDamage_, 0);
}

void SkillCombatState::TickRoundEnd() {
  for (Timer& timer : timed_) {
    timer.rounds = NonNegative(timer.rounds - 1);
    // `Active` returns the percent without looking at the rounds, so it has to be cleared here
    // when the time is up.
    if (timer.rounds == 0) timer.percent = 0;
  }

  // The timers have been counted down already, so growth that ends in this tick adds nothing more
  // and loses what it had gained. At a growth of 3%, the third tick brings the increase to 3% and
  // the sixth to 6%.
  if (!IsActive(LunHuiGrowth)) {
    lunHuiElapsedRounds_ = 0;
    lunHuiDamageIncreasePercent_ = 0;
  } else if (++lunHuiElapsedRounds_ == kLunHuiGrowthRounds) {
    lunHuiElapsedRounds_ = 0;
    lunHuiDamageIncreasePercent_ += Active(LunHuiGrowth);
  }
}

}  // namespace Halvenor
