#pragma once

#include "combat/secret_realm.h"

namespace Halvenor {

using PhantomForestBattleSession = SecretRealmBattleSession;

}  // namespace Halvenor

/// The forbidden land, open for half an hour a day. It drops what the fairy pet needs, and knows neither realm
/// suppression nor group kills. Whoever runs its rounds charges their time.
namespace Halvenor::PhantomForestService {

inline constexpr std::string_view kAreaName = "幻影森林";
inline constexpr std::string_view kEnemyDisplayName = "幻影妖兽";
inline constexpr std::string_view kTimeUsedUpMessage = "今日禁地时间已用完";

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config);

/// Draws the enemy's step afresh for every battle.
SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Random& random);

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, PhantomForestBattleSession& session,
                              Random& random);

std::string BuildEnemyRangeText();

/// The forest's name with the time left today, which is none without a state.
std::string BuildLayerStatusText(const PlayerState* state);

/// Minutes and seconds of two digits each, as "30:00". A negative time reads as none.
std::string FormatRemainingTime(int seconds);

}  // namespace Halvenor::PhantomForestService
