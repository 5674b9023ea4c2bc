/*
 * Drives a battle screen: buttons start or stop challenges, and a coroutine fights one round per
 * second and redraws. Derived behaviour comes in through calls such as RefreshScreen,
 * FightOneRound and TryChainBattle. The auto flag is shared between the buttons and the loop,
 * which reads it when a battle ends.
 */
#include "combat/screens/battle_panel.h"

#include "combat/map_challenge_service.h"

namespace Halvenor {

using namespace RuntimeUi;

void BattlePanel::Show() {
  SetActive(true);
  Refresh();
}

void BattlePanel::Refresh() {
  SetButtonText(common_.challengeButton, "挑战");
  SetButtonText(common_.autoChallengeButton, autoChallengeEnabled_ ? "停止" : "自动挑战");
  if (common_.enemyRealmText != nullptr) common_.enemyRealmText->Restyle().bestFitMinSize = 24;

  const std::optional<EnemyPreview> preview = RefreshScreen();
  // Without a preview the battle is ignored too, and the screen shows empty values.
  const BattleSession* battle = preview ? ActiveBattle() : nullptr;
  // A running battle shows its own enemy, even if the preview has moved on.
  const EnemyPreview enemy = battle != nullptr
                                 ? EnemyPreview{battle->enemy.RealmCombatDisplayName(), battle->enemyMaxLife}
                                 : preview.value_or(EnemyPreview{});
  SetText(common_.enemyRealmText, enemy.realmText);
  SetText(common_.playerNameText, preview ? playerState_->identity.playerName : "");
  // Without a realm label of its own, the realm text goes into the enemy's health display.
  const std::string inlineRealm = common_.enemyRealmText == nullptr ? InlineRealm(enemy.realmText) : "";
  if (battle != nullptr) {
    common_.enemyHealth.Show(battle->enemyLife, enemy.life, inlineRealm);
    common_.playerHealth.Show(battle->playerLife, battle->playerMaxLife);
  } else {
    // Outside a battle both sides are shown at full life.
    const Amount life =
        preview ? MapChallengeService::BuildPlayerStats(*playerState_, tables_->equipment).life : Amount{};
    common_.enemyHealth.Show(enemy.life, enemy.life, inlineRealm);
    common_.playerHealth.Show(life, life);
  }
  log_.Redraw();
}

void BattlePanel::SetStatus(std::string_view value) const { SetText(common_.statusText, value); }

void BattlePanel::OnEnable() {
  OnClick(common_.closeButton, [this] { Hide(); });
  OnClick(common_.challengeButton, [this] { HandleChallengeClicked(); });
  OnClick(common_.autoChallengeButton, [this] { HandleAutoChallengeClicked(); });
  // The last status may be "战斗中", of a battle that closing the screen abandoned.
  SetStatus("");
  Refresh();
}

void BattlePanel::Report(const MapActionResult& result) {
  log_.AppendLog(result.logText);
  SetStatus(result.message);
}

void BattlePanel::ApplyTerminalResult(const MapActionResult& result) const {
  // A round that succeeded, changed nothing and did not end the battle is not announced.
  if (!result.succeeded || result.stateChanged || result.battleEnded) completed_.Raise(result);
}

void BattlePanel::StartBattleLoop(bool begun) {
  if (!begun) {
    autoChallengeEnabled_ = false;
    Refresh();
  } else if (!battleRoutine_.Running()) {
    battleRoutine_ = StartRoutine(BattleLoop());
  }
}

void BattlePanel::StopBattleLoop() {
  // The routine stops before its battle is dropped, so it cannot resume without one.
  battleRoutine_.Stop();
  DropBattle();
  autoChallengeEnabled_ = false;
}

void BattlePanel::BindPlayer(PlayerState& state, const GameTables& tables) {
  playerState_ = &state;
  tables_ = &tables;
  Refresh();
}

void BattlePanel::HandleChallengeClicked() {
  if (IsBusy()) {
    SetStatus("战斗中");
    return;
  }
  autoChallengeEnabled_ = false;
  BeginChallenge();
}

void BattlePanel::HandleAutoChallengeClicked() {
  autoChallengeEnabled_ = !autoChallengeEnabled_;
  if (!autoChallengeEnabled_) {
    StopBattleLoop();
    SetStatus("自动挑战已停止");
  } else if (IsBusy()) {
    // Setting the flag is enough: the running loop chains on when the current battle ends.
    SetStatus("自动挑战已开启");
  } else {
    BeginChallenge();
  }
  Refresh();
}

Routine<> BattlePanel::BattleLoop() {
  bool fighting = true;
  while (fighting) {
    // The wait comes first, so a new battle stays visible for a second before its first round.
    co_await Wait(1s);
    const MapActionResult result = FightOneRound();
    Report(result);
    Refresh();
    if (!result.battleEnded) continue;

    // The result is announced while the battle still exists; only then is it dropped to make room
    // for the next.
    ApplyTerminalResult(result);
    DropBattle();
    // A failed result ends the chain, even with auto challenge on.
    fighting = result.succeeded && autoChallengeEnabled_;
    if (fighting) fighting = co_await TryChainBattle();
  }
  autoChallengeEnabled_ = false;
  Refresh();
}

}  // namespace Halvenor
