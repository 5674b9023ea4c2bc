#pragma once

#include <functional>
#include <optional>

#include "combat/screens/battle_panel.h"
#include "combat/secret_realm.h"
#include "online/server_time_client.h"

namespace Halvenor {

enum class SecretRealmBattleMode { OriginLand, JiukuiXianxu, CultivationSanctum, PhantomForest };

/// The battle screen of all four secret realms. It also keeps their days: it asks the server before each battle in a
/// tower, and charges each round in the forest against the day's time.
class OriginLandBattlePanel : public BattlePanel {
 public:
  struct Parts {
    CommonParts common;
    Label* enemyNameText = nullptr;
    Label* layerText = nullptr;
    /// Built beside the status text when it is missing.
    Label* cultivationBoostText = nullptr;
  };

  OriginLandBattlePanel(SceneObject& object, const Parts& parts, Random& random)
      : BattlePanel(object, parts.common, originLandActionCompleted), parts_(parts), random_(random) {}

  Event<MapActionResult> originLandActionCompleted;
  /// The forest's time was charged or given back, and needs saving.
  Event<> phantomForestTimeConsumed;

  /// Another mode abandons the battle. The log is cleared, except when the origin land is bound again.
  /// `serverTimeProvider` gives the server's time in Unix seconds, or 0; it may be empty.
  void Bind(SecretRealmBattleMode mode, PlayerState& state, const GameTables& tables,
            const ServerTimeClient& timeClient, std::function<std::int64_t()> serverTimeProvider);

 private:
  std::optional<EnemyPreview> RefreshScreen() override;
  const BattleSession* ActiveBattle() const override { return activeBattle_ ? &*activeBattle_ : nullptr; }
  void DropBattle() override { activeBattle_.reset(); }
  void BeginChallenge() override { startBattleRoutine_ = StartRoutine(StartCurrentBattleWithServerTimeRoutine()); }
  MapActionResult FightOneRound() override;
  Routine<bool> TryChainBattle() override;
  bool IsBusy() const override { return BattlePanel::IsBusy() || startBattleRoutine_.Running(); }

  std::string BuildLayerText() const;
  EnemyPreview PreviewEnemy() const;
  void RefreshCultivationBoostText();

  /// Null in the other two modes, and while the screen is unbound.
  TowerState* Tower() const;
  int ForestSecondsLeft() const;
  std::int64_t GetPanelServerUnixSeconds() const;

  Routine<> StartCurrentBattleWithServerTimeRoutine();
  SecretRealmBattleStart TryStartBattle();

  /// True when it started the tower afresh.
  Routine<bool> TryApplyServerDailyResetRoutine();

  /// False while the server's time is unknown.
  bool TryApplyPhantomForestEstimatedDailyReset();

  /// Charges the forest's time for a round. Gives the result that ends the battle when there is none to be had.
  std::optional<MapActionResult> ConsumePhantomForestBattleTime();

  Parts parts_;
  Random& random_;
  SecretRealmBattleMode battleMode_ = SecretRealmBattleMode::OriginLand;
  const ServerTimeClient* timeClient_ = nullptr;
  std::function<std::int64_t()> serverTimeProvider_;
  std::optional<SecretRealmBattleSession> activeBattle_;
  RoutineHandle startBattleRoutine_;
  Duration lastBattleTickRealtime_{};
};

}  // namespace Halvenor
