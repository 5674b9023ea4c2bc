#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "combat/player_combat_stats.h"
#include "combat/skill_combat_state.h"
#include "platform/random.h"

namespace Halvenor {

/// One side of a battle at this moment.
struct Combatant {
  std::string_view name;
  PlayerCombatStats stats;
  std::int64_t life = 0;
  std::int64_t maxLife = 0;
};

/// The outcome of one attack. The caller takes `damage` from the defender and `reflectedDamage` from the attacker.
struct SkillAttackResult {
  std::int64_t damage = 0;
  std::int64_t reflectedDamage = 0;
  std::string logText;
  std::string reflectionLogText;
  /// Empty for a plain attack.
  std::string triggeredSkillId;
  /// How many enemies of one kind fall if this attack kills.
  int groupKillCapacity = 1;
};

/// What burns and lingering skills do to the enemy before anyone attacks.
struct SkillRoundStartResult {
  std::int64_t damage = 0;
  std::string logText;
};

/// A blow that has landed, before the percents of either side.
struct Blow {
  /// The words before the amount in the log.
  std::string logPrefix;
  std::int64_t baseDamage = 0;
  std::string_view effectLog;
  int extraDamageIncreasePercent = 0;
  int outgoingDamageReductionPercent = 0;
};

}  // namespace Halvenor

// The arithmetic that every hit goes through. Each step truncates, and saturates where it would overflow.
namespace Halvenor::SkillCombatService {

/// Only the dodge above the attacker's hit counts, point for point.
bool RollHit(Random& random, int hitPercent, int dodgePercent);

/// The attack less the unbroken share of the defense; at least 1.
std::int64_t CalculateNormalDamage(std::int64_t physicalAttack, std::int64_t physicalDefense, int defenseBreakPercent);

/// Block, damage increase, damage reduction, critical damage, final damage and holy power, in that order; at least 1.
std::int64_t ApplyFinalDamage(std::int64_t baseDamage, const PlayerCombatStats& attacker,
                              const PlayerCombatStats& defender, bool critical);

/// The player under the buffs of `combatState`.
Combatant Buffed(Combatant player, const SkillCombatState& combatState);

/// The enemy under the debuffs of `combatState`.
Combatant Debuffed(Combatant enemy, const SkillCombatState& combatState);

SkillAttackResult BuildMissResult(const Combatant& attacker, const Combatant& defender);

/// Rolls for a critical hit and works out the damage, the reflection and their log lines, with the stats as given.
SkillAttackResult BuildResultFromBaseDamage(const Combatant& attacker, const Combatant& defender, Blow blow,
                                            Random& random);

/// The enemy's attack. Both sides come with their plain stats.
SkillAttackResult BuildBasicPhysicalAttack(const Combatant& enemy, const Combatant& player,
                                           const SkillCombatState& combatState, Random& random);

/// Uses up a round of the burn and adds the damage over time. Both sides come with their plain stats.
SkillRoundStartResult BuildRoundStartDamage(SkillCombatState& combatState, const Combatant& player,
                                            const Combatant& enemy);

}  // namespace Halvenor::SkillCombatService
