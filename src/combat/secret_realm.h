#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/game_tables.h"
#include "combat/battle_round.h"
#include "combat/battle_session.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

/// A battle in any of the four secret realms, so that one screen can run them all.
struct SecretRealmBattleSession : BattleSession {
  /// The layer fought in a tower; 0 elsewhere.
  int layer = 0;
};

using SecretRealmBattleStart = BattleStart<SecretRealmBattleSession>;

}  // namespace Halvenor

/// What the four secret realms have in common. Their enemies take their strength from steps of the realm table.
namespace Halvenor::SecretRealm {

inline constexpr std::string_view kFirstStage = "初阶";
inline constexpr std::string_view kLastStage = "圆满";
inline constexpr std::string_view kCompletedTodayMessage = "今日已通关";

/// A step that the rules know by name, so that the table may be reordered.
struct NamedStep {
  std::string_view realmName;
  std::string_view stageName;
  /// Holds when the table has no step of that name.
  int fallbackIndex = 0;

  int FindIndex(const RealmConfig& config) const;

  /// Null when the fallback lies outside the table too.
  const RealmStepDefinition* Find(const RealmConfig& config) const { return config.GetStep(FindIndex(config)); }
};

inline constexpr NamedStep kLowestStep{.realmName = "气血通窍", .stageName = kFirstStage, .fallbackIndex = 0};

/// Refuses a player below `requiredStep`.
EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config, const NamedStep& requiredStep);

/// Any step from the lowest to `highestStep`, with equal chances. Null when it is missing from the table.
const RealmStepDefinition* RollEnemyStep(const RealmConfig& config, const NamedStep& highestStep, Random& random);

/// Names the steps that `RollEnemyStep` chooses from.
std::string BuildEnemyRangeText(const NamedStep& highestStep);

/// The life of an enemy of that step; nothing when there is no step, or none that can be fought.
std::optional<std::int64_t> TryGetEnemyAttribute(const RealmStepDefinition* step);

/// Empty when there is no step.
std::string GetEnemyRealmCombatDisplayName(const RealmStepDefinition* step);

struct Encounter {
  std::string enemyName;
  const RealmStepDefinition* step = nullptr;
  int layer = 0;
  bool realmSuppression = true;
};

/// Starts the battle of a player who has been let in.
SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Encounter encounter);

/// Why no battle can start in a tower: the player may not enter, or has reached the top today.
std::optional<MapActionResult> RefuseTowerBattle(const EntryCheck& entry, const TowerState& tower);

/// Clears `layer` and as many above it as the blow fells. `grantDrop` pays for one layer and gives its log lines.
void CompleteTowerVictory(TowerState& tower, int layer, const SkillAttackResult& finishingBlow, std::string& log,
                          const std::function<std::string(int layer)>& grantDrop);

/// The tower's name with its current layer, or the news that it is completed.
std::string GetLayerStatusText(std::string_view areaName, const TowerState& tower);

}  // namespace Halvenor::SecretRealm
