/*
 * Takes the player from an enabled scene to a running game, and connects buttons and window events
 * to their handlers. Start-up is a chain of gates: the notice of a save set aside, the privacy
 * consent, the load, then the name. A gate that has to ask leaves a dialog open, whose event
 * resumes the chain. Two fields carry the chain across those pauses: initialized_ lets the load
 * run once, and setAsideNotice_ remembers which gate the set-aside window interrupted.
 */
#include "shell/main_game_layout_controller.h"

#include "shell/cloud_sync.h"
#include "shell/entries.h"
#include "shell/lottery_flow.h"
#include "shell/online_flows.h"
#include "shell/privacy_consent.h"
#include "shell/secret_realm_entries.h"
#include "shell/server_time.h"
#include "shell/tool_use.h"
#include "shell/window_results.h"

namespace Halvenor {
namespace {

// Pairs a button's object name with the function that a click runs. The function takes the session
// alone, which Route binds for it.
struct ProfileButton {
  std::string_view name;
  void (*handler)(GameSession&);
};

constexpr auto kProfileButtons = std::to_array<ProfileButton>({
    {"AscendButton", &Entries::HandleAscendClicked},
    {"SettingsButton", &CloudSync::HandleSettingsClicked},
    {"LotteryButton", &LotteryFlow::HandleLotteryClicked},
    {"Entry_人物", &Entries::HandleCharacterClicked},
    {"Entry_地图", &Entries::HandleMapClicked},
    {"Entry_禁地", &SecretRealmEntries::HandleForbiddenLandClicked},
    {"Entry_秘境", &SecretRealmEntries::HandleSecretRealmClicked},
    {"Entry_护卫", &Entries::HandleGuardClicked},
    {"Entry_仙宠", &Entries::HandleFairyPetClicked},
    {"Entry_功法", &Entries::HandleSkillClicked},
    {"Entry_背包", &Entries::HandleBackpackClicked},
    {"Entry_洞府", &Entries::HandleCaveClicked},
    {"Entry_坊市", &Entries::HandleMarketClicked},
});

void HandleSettingsCloseRequested(const GameSession& session) { session.screen.settingsDialog->Hide(); }

}  // namespace

// The references are resolved before the binds, which read the dialogs and panels from the screen.
// On a later enable, with initialized_ set and the consent stored, the chain does no more than
// hide the consent dialog and refresh, so the player in memory is kept.
void MainGameLayoutController::OnEnable() {
  session_.screen.ResolveMissingReferences(Object(), session_.host.random, developer_);
  BindProfileButtons();
  BindDialogEvents();
  BindPanelEvents();
  // The window's 确定 goes on from where it was opened.
  if (setAsideNotice_ != SetAsideNotice::None) return;
  // A save that an earlier run set aside but never told of comes before everything else.
  if (!initialized_) {
    session_.localSave.FinishSetAside();
    if (ShowSaveSetAside(SetAsideNotice::BeforeConsent)) return;
  }
  PassPrivacyGate();
}

// Reached from OnEnable, or from the set-aside window when that came first. Both ways must pass
// here, since the load lies behind it.
void MainGameLayoutController::PassPrivacyGate() {
  if (PrivacyConsent::HasPrivacyConsent(session_.host)) {
    ContinueAfterPrivacyConsent();
  } else {
    ShowPrivacyConsentGate();
  }
}

// A manual upload and a redeem are left to finish.
void MainGameLayoutController::OnDisable() {
  const ShellRoutines& routines = session_.routines;
  // A redeem stopped between the server's answer and the local save would lose the rewards of a
  // code already used up, so its handle must stay out of this list.
  for (const RoutineHandle& routine :
       {routines.saveStatus, routines.autoUpload, routines.ascend, routines.recoveryPassword, routines.saveDownload,
        routines.forbiddenLand, routines.lotteryDraw, routines.lotteryConfig}) {
    routine.Stop();
  }
}

void MainGameLayoutController::BindProfileButtons() {
  for (const ProfileButton& button : kProfileButtons) {
    Route(session_.screen.profile.FindButton(button.name), &Button::clicked, button.handler);
  }
}

void MainGameLayoutController::BindDialogEvents() {
  const GameScreen& screen = session_.screen;
  // The consent dialog must exist once the references are resolved, as it is used here without a
  // test. The set-aside and name dialogs may be missing from a scene, and are then left unbound.
  Listen(screen.privacyConsentDialog->accepted, [this] { HandlePrivacyAccepted(); });
  Listen(screen.privacyConsentDialog->rejected, [this] { HandlePrivacyRejected(); });
  if (screen.saveSetAsideDialog != nullptr) {
    Listen(screen.saveSetAsideDialog->confirmed, [this] { HandleSaveSetAsideConfirmed(); });
  }
  if (screen.createNameDialog != nullptr) {
    Listen(screen.createNameDialog->createRequested,
           [this](const std::string& name) { HandleCreateNameRequested(name); });
  }
  SettingsDialog* settings = screen.settingsDialog;
  Route(settings, &SettingsDialog::uploadRequested, &CloudSync::HandleUploadRequested);
  Route(settings, &SettingsDialog::redeemRequested, &OnlineFlows::HandleRedeemRequested);
  Route(settings, &SettingsDialog::recoveryPasswordSetRequested, &OnlineFlows::HandleRecoveryPasswordSetRequested);
  Route(settings, &SettingsDialog::saveDownloadRequested, &OnlineFlows::HandleSaveDownloadRequested);
  Route(settings, &SettingsDialog::closeRequested, &HandleSettingsCloseRequested);
}

// Route binds the session as the first argument and the event's own arguments follow it. A
// lotteryDrawRequested raised with 10 thus calls HandleLotteryDrawRequested(session, 10). A panel
// that the scene lacks is passed over.
void MainGameLayoutController::BindPanelEvents() {
  using namespace SecretRealmEntries;
  using namespace ToolUse;
  using namespace WindowResults;
  const GameScreen& screen = session_.screen;
  Route(screen.equipmentPanel, &EquipmentPanel::equipmentChanged, &HandleEquipmentChanged);
  Route(screen.backpackPanel, &BackpackPanel::useRequested, &HandleBackpackUseRequested);
  Route(screen.backpackPanel, &BackpackPanel::useReplacementConfirmed, &HandleBackpackUseReplacementConfirmed);
  Route(screen.backpackPanel, &BackpackPanel::statusRequested, &HandlePanelStatusRequested);
  Route(screen.backpackPanel, &BackpackPanel::sellCompleted, &HandleBackpackSellCompleted);
  Route(screen.backpackPanel, &BackpackPanel::skillBookAutoSellSettingsChanged,
        &HandleSkillBookAutoSellSettingsChanged);
  Route(screen.mapPanel, &MapPanel::mapActionCompleted, &HandleMapActionCompleted);
  Route(screen.forbiddenLandPanel, &ForbiddenLandPanel::phantomForestRequested, &HandlePhantomForestRequested);
  Route(screen.secretRealmPanel, &SecretRealmPanel::originLandRequested, &HandleOriginLandRequested);
  Route(screen.secretRealmPanel, &SecretRealmPanel::jiukuiXianxuRequested, &HandleJiukuiXianxuRequested);
  Route(screen.secretRealmPanel, &SecretRealmPanel::cultivationSanctumRequested, &HandleCultivationSanctumRequested);
  Route(screen.guardPanel, &GuardPanel::guardChanged, &HandleGuardChanged);
  Route(screen.fairyPetPanel, &FairyPetPanel::fairyPetChanged, &HandleFairyPetChanged);
  Route(screen.originLandBattlePanel, &OriginLandBattlePanel::originLandActionCompleted,
        &HandleOriginLandActionCompleted);
  Route(screen.originLandBattlePanel, &OriginLandBattlePanel::phantomForestTimeConsumed,
        &HandlePhantomForestTimeConsumed);
  Route(screen.skillPanel, &SkillPanel::skillChanged, &HandleSkillChanged);
  Route(screen.cavePanel, &CavePanel::caveActionCompleted, &HandleCaveActionCompleted);
  Route(screen.marketPanel, &MarketPanel::rewardClaimed, &HandleMarketRewardClaimed);
  Route(screen.lotteryPanel, &LotteryPanel::lotteryActionCompleted, &HandleLotteryActionCompleted);
  Route(screen.lotteryPanel, &LotteryPanel::lotteryDrawRequested, &LotteryFlow::HandleLotteryDrawRequested);
}

void MainGameLayoutController::ShowPrivacyConsentGate() const {
  const GameScreen& screen = session_.screen;
  screen.HideRuntimePanels();
  screen.HideProfileAndNameDialog();
  screen.privacyConsentDialog->Object().BringToFront();
  screen.privacyConsentDialog->Show();
}

// The consent is stored before the load starts. A store that fails is only logged, so the player
// still goes on in this run.
void MainGameLayoutController::HandlePrivacyAccepted() {
  PrivacyConsent::SavePrivacyConsent(session_.host);
  ContinueAfterPrivacyConsent();
}

// Nothing is stored on a refusal, so the next start asks again.
void MainGameLayoutController::HandlePrivacyRejected() const {
  session_.screen.privacyConsentDialog->SetMessage("需要同意隐私协议后才能进入游戏");
  session_.host.application.Quit();
}

void MainGameLayoutController::ContinueAfterPrivacyConsent() {
  session_.screen.privacyConsentDialog->Hide();
  // The flag is set before the load, not after it. If the set-aside window cuts
  // InitializePlayerState short, the flag stays true and setAsideNotice_ holds what is left to do,
  // so a disable and enable in between cannot load a second time.
  if (!std::exchange(initialized_, true)) InitializePlayerState();
  session_.Refresh();
}

void MainGameLayoutController::InitializePlayerState() {
  const GameScreen& screen = session_.screen;
  SaveLoadResult load = session_.localSave.Load();
  session_.ReplacePlayerState(std::move(load.playerState));
  screen.HideRuntimePanels();

  // Must come before the window below may return early: ShowWhatTheLoadDecided then runs only
  // after the player confirms, and it goes by the mode.
  if (load.status == SaveLoadStatus::Corrupt) session_.mode = PlayMode::Blocked;
  // A returning player who saw a new character at once would take the old one for lost, and name another.
  if (ShowSaveSetAside(SetAsideNotice::AfterLoad)) return;
  ShowWhatTheLoadDecided();
  // An untold backup can still be there at this point only if the scene has no set-aside window,
  // since otherwise the window would have opened above.
  session_.TellOfUntoldSetAsides();
}

void MainGameLayoutController::ShowWhatTheLoadDecided() {
  const GameScreen& screen = session_.screen;
  // Tested before the name: a corrupt load that leaves a player without a name would otherwise
  // open the name dialog, and invite a new character over the blocked save.
  if (session_.mode == PlayMode::Blocked) {
    screen.HideProfileAndNameDialog();
    screen.messages.ShowFailure(kDataAnomalyMessage);
  } else if (!session_.state.identity.HasCreatedName()) {
    screen.AskForName();
  } else if (screen.createNameDialog != nullptr) {
    screen.ShowProfile();
    session_.Start(ServerTime::SettleSkillTrainingWithServerTimeRoutine(session_, true));
    CloudSync::StartOnlineBackgroundRoutines(session_);
  }
}

// Both tests come before anything is hidden, so a false leaves the screen as it was and the caller
// simply goes on. On true the caller must stop, because HandleSaveSetAsideConfirmed takes over
// from there.
bool MainGameLayoutController::ShowSaveSetAside(SetAsideNotice when) {
  const GameScreen& screen = session_.screen;
  if (screen.saveSetAsideDialog == nullptr) return false;
  const std::optional<Path> backup = session_.UntoldBackup();
  if (!backup) return false;
  screen.HideRuntimePanels();
  screen.HideProfileAndNameDialog();
  screen.privacyConsentDialog->Hide();
  setAsideNotice_ = when;
  // Kept so that the confirmation notes the very backup the player read about, and not one looked
  // up afresh.
  shownBackup_ = *backup;
  screen.saveSetAsideDialog->Show(*backup);
  return true;
}

// Works through the backups one at a time. With two untold ones, A and B, found before consent:
// confirming A notes A and opens the window on B with the same setAsideNotice_; confirming B finds
// none left, and the switch passes on to the privacy gate.
void MainGameLayoutController::HandleSaveSetAsideConfirmed() {
  session_.screen.saveSetAsideDialog->Hide();
  // Only now: a run that ends while the window is open shows it again at the next start.
  session_.NoteToldOf(shownBackup_);
  // Each backup that is yet to be told of has a window of its own, one after the other.
  if (ShowSaveSetAside(setAsideNotice_)) return;
  // The field is reset before the gate runs, not after. PassPrivacyGate can lead straight into the
  // load, which may open the window again and set AfterLoad; a reset after the switch would wipe
  // that out, and the next confirmation would go nowhere.
  switch (std::exchange(setAsideNotice_, SetAsideNotice::None)) {
    case SetAsideNotice::BeforeConsent:
      PassPrivacyGate();
      break;
    case SetAsideNotice::AfterLoad:
      ShowWhatTheLoadDecided();
      session_.Refresh();
      break;
    case SetAsideNotice::None:
      break;
  }
}

// A name counts only once it is saved. A refused name or a failed save leaves the dialog open with
// the reason, and neither the profile nor the background routines start. The dialog is used
// untested because only its own event leads here.
void MainGameLayoutController::HandleCreateNameRequested(std::string_view rawName) {
  const GameScreen& screen = session_.screen;
  const ActionResult named = session_.mode == PlayMode::Blocked
                                 ? ActionResult::Fail(std::string(kDataAnomalyMessage))
                                 : session_.state.TryCreateName(rawName, session_.host.clock);
  if (!named.succeeded) {
    screen.createNameDialog->SetMessage(named.message);
    return;
  }
  if (const SaveWriteResult saved = session_.SaveCurrentState(); !saved.succeeded) {
    // Unnamed again, so that the player can try again. The identifiers stay, in case part of the save was written.
    session_.state.identity.playerName.clear();
    screen.createNameDialog->SetMessage(saved.error);
    return;
  }
  screen.ShowProfile();
  session_.Refresh();
  // For a player without a name ShowWhatTheLoadDecided only asked for one, so these routines have
  // to be started here.
  CloudSync::StartOnlineBackgroundRoutines(session_);
  screen.messages.ShowSuccess("创建成功");
}

}  // namespace Halvenor
