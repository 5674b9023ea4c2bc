#pragma once

#include "combat/secret_realm.h"

namespace Halvenor {

using JiukuiXianxuBattleSession = SecretRealmBattleSession;

}  // namespace Halvenor

/// The second daily tower. Every layer pays the same, in the liquids that raise the guard.
namespace Halvenor::JiukuiXianxuService {

inline constexpr std::string_view kAreaName = "九傀仙墟";
inline constexpr std::string_view kEnemyDisplayName = "仙墟兽魂";

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config);

/// Draws the enemy's step afresh at every try, so a start refused by realm suppression may succeed the next time.
SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Random& random);

/// A victory clears a layer for each enemy that fell, and pays for each.
MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, JiukuiXianxuBattleSession& session,
                              Random& random);

/// Without a state, the text of the first layer.
std::string GetLayerStatusText(const PlayerState* state);

std::string BuildEnemyRangeText();

}  // namespace Halvenor::JiukuiXianxuService
