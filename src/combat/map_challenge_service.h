#pragma once

#include <cstdint>

#include "catalog/game_tables.h"
#include "combat/battle_round.h"
#include "combat/battle_session.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

struct MapBattleSession : BattleSession {
  MapEnemyRole role = MapEnemyRole::OuterDisciple;
};

}  // namespace Halvenor

/// The sect map: each sect's enemies are fought from the outer disciples up to the leader, and never come back.
namespace Halvenor::MapChallengeService {

inline constexpr std::string_view kMissingMapMessage = "地图配置缺失";

/// From this sect on, enemies have this many times the life.
inline constexpr int kNewSectStartMapIndex = 40;
inline constexpr std::int64_t kNewSectLifeMultiplier = 50;

using Halvenor::BuildPlayerStats;

std::int64_t GetEnemyLife(int mapIndex, const MapEnemyDefinition& enemy);

/// The first kind of enemy that is left, or the leader of a cleared sect. Null only when the table is empty.
const MapEnemyDefinition* TryGetCurrentEnemy(PlayerState& state, const MapConfig& config);

/// Starts a battle against the current enemy. Realm suppression holds in every sect but the first.
BattleStart<MapBattleSession> TryStartBattle(PlayerState& state, const GameTables& tables);

/// A victory lowers the sect's count and pays a drop for each enemy that fell.
MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, MapBattleSession& session, Random& random);

/// Moves on from a cleared sect, if the player has reached the step of the next one's outer disciples.
MapActionResult TryAdvanceSect(PlayerState& state, const MapConfig& config);

}  // namespace Halvenor::MapChallengeService
