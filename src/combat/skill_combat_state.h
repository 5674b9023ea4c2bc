#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "combat/player_combat_stats.h"

namespace Halvenor {

/// What a skill can leave behind for some rounds. Each has a percent, but for the three switches.
enum class TimedEffect {
  DefenseReduction,
  DefenseIgnore,
  EnemyAttackReduction,
  EnemyAllStatsReduction,
  EnemyDamageReductionReduction,
  EnemyDamageIncreaseReduction,
  EnemyCriticalDamageReduction,
  EnemyFinalDamageReduction,
  EnemySkillDamageReduction,  ///< Enemies have no skills: it is the player's own skill bonus that this lowers.
  EnemyAttackSpeedReduction,
  EnemyOutgoingDamageReduction,

  PlayerAllStatsIncrease,
  PlayerLifeIncrease,
  PlayerAttackIncrease,
  PlayerDefenseIncrease,
  PlayerCriticalRateIncrease,
  PlayerCriticalDamageIncrease,
  PlayerBlockIncrease,
  PlayerDamageIncrease,
  PlayerDamageReductionIncrease,
  PlayerFinalDamageIncrease,
  PlayerReflectionIncrease,
  PlayerDefenseBreakIncrease,
  PlayerDodgeIncrease,
  PlayerHitIncrease,
  PlayerSkillDamageIncrease,
  PlayerAttackSpeedIncrease,
  PlayerPenetrationIncrease,
  PlayerLowLifeDamageIncrease,

  TaiCangDot,    ///< A share of the enemy's maximum life at each round start.
  WanJieDot,     ///< The same, on top of it.
  LunHuiDot,     ///< A share of the player's two latest hits at each round start.
  LunHuiGrowth,  ///< What the player's damage increase grows by every third round.

  // The switches.
  IgnoreDefense,
  PlayerNegativeImmunity,
  PlayerTripleAttack,
};

/// All that skills have done to one battle. Durations count rounds.
class SkillCombatState {
 public:
  static constexpr int kMaxBattleRounds = 50;
  /// The life, as a share of the maximum, at or below which `PlayerLowLifeDamageIncrease` counts.
  static constexpr int kLowLifePercent = 30;
  static constexpr int kLunHuiGrowthRounds = 3;

  /// Makes `effect` last for the rest of this round and `rounds` more. If it is running already, the larger percent
  /// and the longer time win, each by itself.
  void Apply(TimedEffect effect, std::int64_t percent, int rounds);

  /// Burns the enemy at the next `rounds` + 1 round starts. The larger damage and the longer time win.
  void ApplyBurn(std::int64_t damage, int rounds);

  /// Makes the enemy lose its next `turns` turns, unless it is to lose more already.
  void ApplyEnemySkip(int turns);

  bool IsActive(TimedEffect effect) const { return timed_[effect].rounds > 0; }

  /// The percent of `effect`, which is 0 once it has run out.
  int Active(TimedEffect effect) const { return timed_[effect].percent; }

  /// The player's stats as they stand this moment. The caps on percents hold after the buffs.
  PlayerCombatStats ApplyPlayerBuffs(PlayerCombatStats stats) const;

  /// The enemy's stats as they stand this moment.
  PlayerCombatStats ApplyEnemyDebuffs(PlayerCombatStats stats) const;

  int GetPlayerLowLifeDamageIncreasePercent(std::int64_t currentLife, std::int64_t maxLife) const;

  /// Remembers a hit of the player, if it did any damage.
  void RecordPlayerDamage(std::int64_t damage);

  /// The sum of the two latest hits.
  std::int64_t GetRecentPlayerDamageTotal() const;

  /// Uses up one lost turn, if the enemy has any.
  bool ConsumeEnemySkipAttack();

  /// Uses up one round of the burn and gives its damage, or 0.
  std::int64_t ConsumeBurnDamage();

  /// Counts every timed effect down by one round.
  void TickRoundEnd();

 private:
  struct Timer {
    int percent = 0;
    std::int64_t rounds = 0;
  };

  EnumArray<TimedEffect, Timer, IndexOf(TimedEffect::PlayerTripleAttack) + 1> timed_;
  int enemySkipAttackRounds_ = 0;
  std::int64_t burnDamage_ = 0;
  std::int64_t burnRounds_ = 0;
  Percent<80> lunHuiDamageIncreasePercent_;
  int lunHuiElapsedRounds_ = 0;
  std::int64_t latestPlayerDamage_ = 0;
  std::int64_t previousPlayerDamage_ = 0;
};

}  // namespace Halvenor
