#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/map_config.h"
#include "combat/player_combat_stats.h"

/// What an enemy's realm step makes of it. A negative step is no realm at all.
namespace Halvenor::MonsterCombatRuleService {

inline constexpr int kMaxMonsterPercent = 80;

/// The enemy's hit, dodge and damage reduction, which are always equal: one point for each realm.
int CalculateBigRealmPercent(int realmStepIndex);

/// An enemy whose attacks and defenses are all `attribute`. It never blocks, reflects or lands a critical hit.
PlayerCombatStats BuildEnemyStats(std::int64_t attribute, std::int64_t life, int realmStepIndex);

/// The realm's name followed by the three percents; either alone when there is no other.
std::string BuildRealmAndPercentDisplay(std::string_view realmDisplayName, int realmStepIndex);

/// The same for an enemy of the sect table.
inline std::string RealmCombatDisplayName(const MapEnemyDefinition& enemy) {
  return BuildRealmAndPercentDisplay(enemy.realmDisplayName, enemy.realmStepIndex);
}

}  // namespace Halvenor::MonsterCombatRuleService
