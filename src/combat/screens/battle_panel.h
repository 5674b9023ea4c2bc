#pragma once

#include <string>

#include "catalog/game_tables.h"
#include "combat/battle_session.h"
#include "combat/screens/battle_log.h"
#include "combat/screens/health_bar.h"
#include "state/player_state.h"
#include "uikit/window.h"

namespace Halvenor {

/// What the two battle screens share: both sides' lives, the log, the two challenge buttons, and the loop that fights a
/// round a second and chains battles. Closing the screen abandons the battle.
class BattlePanel : public Window {
 public:
  struct CommonParts {
    Button* closeButton = nullptr;
    Button* challengeButton = nullptr;
    Button* autoChallengeButton = nullptr;
    Label* titleText = nullptr;
    Label* enemyRealmText = nullptr;
    HealthBar enemyHealth;
    HealthBar playerHealth;
    Label* playerNameText = nullptr;
    ScrollView* logScrollRect = nullptr;
    Label* logText = nullptr;
    Label* statusText = nullptr;
  };

  void Show();
  void Refresh() final;
  void SetStatus(std::string_view value) const;
  void ClearLog() { log_.Clear(); }

 protected:
  /// The enemy as it is shown between battles.
  struct EnemyPreview {
    std::string realmText;
    std::int64_t life = 0;
  };

  /// `completed` is raised with every result that ends a battle, changes the state or fails.
  BattlePanel(SceneObject& object, const CommonParts& parts, const Event<MapActionResult>& completed)
      : Window(object), common_(parts), completed_(completed), log_(parts.logText, parts.logScrollRect) {}

  void OnEnable() override;
  void OnDisable() override { StopBattleLoop(); }

  /// Redraws the screen's own parts. Nothing when it lacks its player or its table, which it then says.
  virtual std::optional<EnemyPreview> RefreshScreen() = 0;

  /// What follows the enemy's life when the scene has no text for its realm.
  virtual std::string InlineRealm(std::string_view /*realmText*/) const { return {}; }

  /// Null between battles.
  virtual const BattleSession* ActiveBattle() const = 0;
  virtual void DropBattle() = 0;

  /// Sets about a battle on a click, and calls `StartBattleLoop` once it has begun.
  virtual void BeginChallenge() = 0;
  virtual MapActionResult FightOneRound() = 0;

  /// Starts the battle that follows a victory. False ends the automatic challenge.
  virtual Routine<bool> TryChainBattle() = 0;

  /// Whether a challenge is under way.
  virtual bool IsBusy() const { return battleRoutine_.Running(); }

  /// Logs a result and shows its message.
  void Report(const MapActionResult& result);

  /// Hands a result on, unless it is a plain step of a battle.
  void ApplyTerminalResult(const MapActionResult& result) const;

  /// Reports how a start went, and keeps its session in `activeBattle`. False when no battle has begun.
  template <typename Session>
  bool TakeBattle(BattleStart<Session> start, std::optional<Session>& activeBattle) {
    Report(start.result);
    if (!start.session) {
      ApplyTerminalResult(start.result);
      return false;
    }
    activeBattle = std::move(start.session);
    Refresh();
    return true;
  }

  /// Starts the loop when a battle has begun; otherwise ends the automatic challenge.
  void StartBattleLoop(bool begun);
  void StopBattleLoop();

  bool IsAutoChallengeEnabled() const { return autoChallengeEnabled_; }
  const CommonParts& Common() const { return common_; }

  void BindPlayer(PlayerState& state, const GameTables& tables);

  /// Both are null until the screen is bound.
  PlayerState* Player() const { return playerState_; }
  const GameTables* Tables() const { return tables_; }

 private:
  void HandleChallengeClicked();
  void HandleAutoChallengeClicked();
  Routine<> BattleLoop();

  CommonParts common_;
  const Event<MapActionResult>& completed_;
  BattleLog log_;
  PlayerState* playerState_ = nullptr;
  const GameTables* tables_ = nullptr;
  bool autoChallengeEnabled_ = false;
  RoutineHandle battleRoutine_;
};

}  // namespace Halvenor
