#pragma once

#include "combat/secret_realm.h"

namespace Halvenor {

using OriginLandBattleSession = SecretRealmBattleSession;

}  // namespace Halvenor

/// The first daily tower. Its enemies and its drops grow by bands of layers.
namespace Halvenor::OriginLandService {

inline constexpr std::string_view kAreaName = "起源之地";

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config);

/// Starts a battle on the current layer.
SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables);

/// A victory clears a layer for each enemy that fell, and pays for each.
MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, OriginLandBattleSession& session,
                              Random& random);

/// Without a state, the text of the first layer.
std::string GetLayerStatusText(const PlayerState* state);

/// The life of the current layer's enemy; nothing once the tower is completed.
std::optional<std::int64_t> TryGetCurrentEnemyAttribute(const PlayerState& state, const RealmConfig& config);

/// Empty once the tower is completed.
std::string GetCurrentEnemyRealmCombatDisplayName(const PlayerState& state, const RealmConfig& config);

}  // namespace Halvenor::OriginLandService
