/*
 * Drives the fights on the sect map, from choosing the enemy to moving on to the next sect. The
 * remaining counts in `state.map` link the steps: they select the current enemy, a victory lowers
 * them, and a cleared sect opens the way forward. A session keeps the enemy's role from the start
 * of the battle, so that the victory is counted against the right kind. Moving on is a separate
 * call that the player's realm can still refuse.
 */
#include "combat/map_challenge_service.h"

#include <algorithm>
#include <utility>

#include "base/number_format.h"
#include "base/text.h"
#include "combat/combat_log_text.h"
#include "combat/group_kill.h"
#include "combat/map_drop_service.h"
#include "combat/realm_suppression_service.h"

namespace Halvenor::MapChallengeService {
namespace {

using CombatLogText::AppendLine;

constexpr std::string_view kClearedMessage = "当前宗门已清空";

EntryCheck CanEnterSect(const PlayerState& state, const MapSectDefinition& sect) {
  const MapEnemyDefinition& gatekeeper = sect.GetEnemy(MapEnemyRole::OuterDisciple);
  // A negative step means that the table has no usable realm. This must be tested first, since any
  // realm index from 0 up would pass the comparison below.
  if (gatekeeper.realmStepIndex < 0) return EntryCheck::Refuse(kMissingMapMessage);
  if (state.realm.index >= gatekeeper.realmStepIndex) return {};
  return EntryCheck::Refuse(Concat("需要达到 ", OrDefault(gatekeeper.realmDisplayName, "目标境界"), " 才能进入"));
}

void CompleteVictory(PlayerState& state, const MapConfig& config, const MapBattleSession& session,
                     const SkillAttackResult& finishingBlow, Random& random, std::string& log) {
  // This is a reference into the state, so the line about the remaining enemies below shows the
  // lowered count.
  Amount& remaining = state.map.remainingCounts[session.role];
  // A blow cannot fell more than are left: with 3 remaining and a capacity of 7 it counts 3, and
  // with 10 remaining it counts 7. The clamp needs a capacity of at least 1, which is the default
  // of an attack result.
  const std::int64_t kills = std::clamp<std::int64_t>(remaining, 1, finishingBlow.groupKillCapacity);
  remaining -= kills;

  AppendLine(log, SkillCombatService::BuildGroupKillLog(finishingBlow, kills));
  // Each kill makes its own call for a drop, so the rewards of one blow may differ.
  for (std::int64_t kill = 0; kill < kills; ++kill) {
    AppendLine(log, MapDropService::GrantDrop(state, state.map.currentIndex, session.role, random));
  }
  AppendLine(log, Concat(session.enemy.displayName, "剩余 ", FormatNumber(remaining)));
  if (state.map.IsCurrentMapCleared(config)) AppendLine(log, kClearedMessage);
}

}  // namespace

std::int64_t GetEnemyLife(int mapIndex, const MapEnemyDefinition& enemy) {
  // An attribute of 1000 gives a life of 1000 at index 39 and 50000 at index 40. Only life is
  // multiplied; attack and defense keep the plain attribute.
  return MultiplyCapped(enemy.attributeValue, mapIndex < kNewSectStartMapIndex ? 1 : kNewSectLifeMultiplier);
}

const MapEnemyDefinition* TryGetCurrentEnemy(PlayerState& state, const MapConfig& config) {
  // The map state is brought in line with the table before the index and counts are read, which is
  // why this lookup needs a state it can change.
  state.map.EnsureMapState(config);
  const MapSectDefinition* sect = config.GetSect(state.map.currentIndex);
  if (sect == nullptr) return nullptr;
  // The order of `kMapEnemyRoles` decides who is fought first.
  for (const MapEnemyRole role : kMapEnemyRoles) {
    if (state.map.remainingCounts[role] > 0) return &sect->GetEnemy(role);
  }
  return &sect->GetEnemy(MapEnemyRole::Leader);
}

BattleStart<MapBattleSession> TryStartBattle(PlayerState& state, const GameTables& tables) {
  const MapEnemyDefinition* definition = TryGetCurrentEnemy(state, tables.map);
  if (definition == nullptr) return {.result = MapActionResult::Fail(kMissingMapMessage)};
  // The lookup above returns the leader even for a cleared sect, so without this check he could be
  // fought again.
  if (state.map.IsCurrentMapCleared(tables.map)) return {.result = MapActionResult::NothingLeft(kClearedMessage)};
  if (state.map.currentIndex > 0) {
    const EntryCheck check = RealmSuppressionService::CanChallenge(state, definition->realmStepIndex);
    if (!check.allowed) return {.result = MapActionResult::Fail(check.message)};
  }

  const BattleEnemy enemy{.displayName = definition->displayName,
                          .realmDisplayName = definition->realmDisplayName,
                          .realmStepIndex = definition->realmStepIndex,
                          .attribute = definition->attributeValue,
                          .life = GetEnemyLife(state.map.currentIndex, *definition)};
  // The player's full life is fixed here from the stats at the start of the battle.
  return {.result = AnnounceBattle(enemy),
          .session = MapBattleSession{{enemy, BuildPlayerStats(state, tables.equipment).life}, definition->role}};
}

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, MapBattleSession& session, Random& random) {
  return FightBattleRound(state, tables, session, random,
                          [&](const SkillAttackResult& finishingBlow, std::string& log) {
                            CompleteVictory(state, tables.map, session, finishingBlow, random, log);
                          });
}

MapActionResult TryAdvanceSect(PlayerState& state, const MapConfig& config) {
  if (config.sects.empty()) return MapActionResult::Fail(kMissingMapMessage);
  if (!state.map.IsCurrentMapCleared(config)) return MapActionResult::Fail("请先清空当前宗门");
  // The checks before the move only read the state, so a refusal leaves the player where they
  // were.
  const MapSectDefinition* next = config.GetSect(state.map.currentIndex + 1);
  if (next == nullptr) return MapActionResult::Fail("已达最后宗门");
  if (const EntryCheck check = CanEnterSect(state, *next); !check.allowed) return MapActionResult::Fail(check.message);

  // `next` points into the table, not into the state, so its name can still be read after the
  // move.
  state.map.TryMoveToNextMap(config);
  return {.succeeded = true,
          .stateChanged = true,
          .battleEnded = true,
          .message = "进入下一宗门",
          .logText = Concat("进入 ", next->sectName)};
}

}  // namespace Halvenor::MapChallengeService
