/*
 * Adds the sect map's rules to `BattlePanel`: the base runs the loop and calls back into the
 * private overrides, which keep the current battle in `activeBattle_`. `Bind` has to come before a
 * challenge can start a battle, and results leave through `mapActionCompleted`.
 */
#pragma once

#include <optional>

#include "combat/map_challenge_service.h"
#include "combat/screens/battle_panel.h"

namespace Halvenor {

/// The sect map's battle screen. An automatic challenge moves on to the next sect by itself.
class MapPanel : public BattlePanel {
 public:
  struct Parts {
    CommonParts common;
    Button* nextSectButton = nullptr;
    Label* sectNameText = nullptr;
    Label* countsText = nullptr;
  };

  // The base is built before `mapActionCompleted` exists, so its constructor may store the
  // reference, as it does, but must not raise the event.
  MapPanel(SceneObject& object, const Parts& parts, Random& random)
      : BattlePanel(object, parts.common, mapActionCompleted), parts_(parts), random_(random) {}

  Event<MapActionResult> mapActionCompleted;

  void Bind(PlayerState& state, const GameTables& tables) { BindPlayer(state, tables); }

 private:
  void OnEnable() override;
  std::optional<EnemyPreview> RefreshScreen() override;
  std::string InlineRealm(std::string_view realmText) const override;
  const BattleSession* ActiveBattle() const override { return activeBattle_ ? &*activeBattle_ : nullptr; }
  void DropBattle() override { activeBattle_.reset(); }
  void BeginChallenge() override;
  MapActionResult FightOneRound() override;
  Routine<bool> TryChainBattle() override { co_return TryStartAutoBattle(); }

  // The player is tested first because the tables are null as well until `Bind`.
  bool HasMap() const { return Player() != nullptr && !Tables()->map.sects.empty(); }
  bool StartCurrentBattle();
  bool TryStartAutoBattle();
  void HandleNextSectClicked();

  Parts parts_;
  Random& random_;
  std::optional<MapBattleSession> activeBattle_;
};

}  // namespace Halvenor
