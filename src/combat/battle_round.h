#pragma once

#include <functional>
#include <string>

#include "catalog/game_tables.h"
#include "combat/battle_session.h"
#include "combat/damage.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

/// Pays for a victory and adds its lines to the round's log. `finishingBlow` is the player's attack if that killed the
/// enemy, and otherwise an empty one, which fells a single enemy.
using Settlement = std::function<void(const SkillAttackResult& finishingBlow, std::string& log)>;

/// The player's realm, equipment and guard added up, with the holy power of the path and the pet.
PlayerCombatStats BuildPlayerStats(const PlayerState& state, const EquipmentConfig& equipment);

/// The result that opens a battle.
MapActionResult AnnounceBattle(const BattleEnemy& enemy);

/// The one round of every battle: damage over time, the player's attack, the enemy's, and the tick of all effects. The
/// player's stats are read afresh, so a new star counts at once. Only `settle` may change the player's state.
MapActionResult FightBattleRound(const PlayerState& state, const GameTables& tables, BattleSession& session,
                                 Random& random, const Settlement& settle);

}  // namespace Halvenor
