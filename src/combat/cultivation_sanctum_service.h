#pragma once

#include "combat/secret_realm.h"

namespace Halvenor {

using CultivationSanctumBattleSession = SecretRealmBattleSession;

}  // namespace Halvenor

/// The endless realm: always the same weak enemy, and the one place where boost cards count.
namespace Halvenor::CultivationSanctumService {

inline constexpr std::string_view kEnemyDisplayName = "能量生命体";

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config);

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables);

/// A victory pays cultivation for each enemy that fell. No boost counts while the server's time is unknown, as 0.
MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, CultivationSanctumBattleSession& session,
                              std::int64_t serverUnixSeconds, Random& random);

std::string GetLayerStatusText();

/// The enemy's life; nothing when the table lacks its step.
std::optional<std::int64_t> TryGetEnemyAttribute(const RealmConfig& config);

std::string GetEnemyRealmCombatDisplayName(const RealmConfig& config);

}  // namespace Halvenor::CultivationSanctumService
