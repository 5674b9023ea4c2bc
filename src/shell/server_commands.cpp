/*
 * Carries out what a server answer orders: restrict the game to uploading, lock the save or clear
 * it. HandleSaveStatusResult reads the order from a status or time answer, ObeyLockCode from an
 * error code, and both report whether there was one. The play mode is shared state: the settings
 * controls are derived from it, so it has to be set before they are refreshed.
 */
#include "shell/server_commands.h"

#include "base/text.h"

namespace Halvenor::ServerCommands {
namespace {

/// A draw under way goes on: the server has charged for it, and the save stays on the device.
void LockLocalSaveFromServer(GameSession& session) {
  const ShellRoutines& routines = session.routines;
  // The routines to stop are listed by hand, so a new one that must not outlive a lock has to be
  // added here.
  for (const RoutineHandle& routine : {routines.saveStatus, routines.autoUpload, routines.ascend, routines.upload,
                                       routines.redeem, routines.recoveryPassword, routines.saveDownload}) {
    routine.Stop();
  }
  // Set ahead of RefreshSettingsDialogInteractable, which enables the online controls only in the
  // Online mode.
  session.mode = PlayMode::Blocked;
  session.serverClock.Clear();
  session.screen.HideRuntimePanels();
  session.screen.HideProfileAndNameDialog();
  RefreshSettingsDialogInteractable(session);
  session.screen.ReportInSettings(false, kDataAnomalyMessage);
}

}  // namespace

bool HandleSaveStatusResult(GameSession& session, const SaveStatusResult& result) {
  // A version refusal wins over a clear in the same answer, so an outdated game keeps its save.
  if (result.isClientVersionUnsupported) {
    EnterClientVersionUploadOnlyMode(session, result.message);
  } else if (!result.clearLocalSave) {
    // Neither flag is set, so there is no order and the caller may go on.
    return false;
  } else if (Trim(result.message) == kServerLockMessage) {
    LockLocalSaveFromServer(session);
  } else {
    // A lock arrives as a clear with one particular message, so any other text, an empty one
    // included, deletes the save.
    ClearLocalSaveFromServer(session, result.message);
  }
  return true;
}

bool ObeyLockCode(GameSession& session, const OnlineResult& result) {
  if (!result.IsValidationFailed() && !result.IsLocked()) return false;
  LockLocalSaveFromServer(session);
  return true;
}

void ClearLocalSaveFromServer(GameSession& session, std::string_view message) {
  session.screen.HideRuntimePanels();
  // The file goes first, then the state in memory is replaced by an empty one, and only then is a
  // new name asked for.
  session.localSave.DeleteLocalSave();
  session.ReplacePlayerState({});
  session.screen.AskForName();
  session.screen.messages.ShowFailure(OrDefault(message, kSaveDeletedMessage));
}

std::string BuildClientVersionUnsupportedMessage(std::string_view message) {
  return OrDefault(message, kClientVersionUnsupportedMessage);
}

void EnterClientVersionUploadOnlyMode(GameSession& session, std::string_view message) {
  // Only Online is lowered; a game that is already Blocked must not regain uploading through a
  // version refusal.
  if (session.mode == PlayMode::Online) session.mode = PlayMode::UploadOnly;
  session.serverClock.Clear();
  session.routines.saveStatus.Stop();
  RefreshSettingsDialogInteractable(session);
  session.screen.SetSettingsStatus(BuildClientVersionUnsupportedMessage(message), kFailureFloatingTextColor);
}

void ShowClientVersionUnsupported(GameSession& session, std::string_view message) {
  EnterClientVersionUploadOnlyMode(session, message);
  session.screen.messages.ShowFailure(BuildClientVersionUnsupportedMessage(message));
}

void RefreshSettingsDialogInteractable(const GameSession& session) {
  const SettingsDialog* dialog = session.screen.settingsDialog;
  if (dialog == nullptr) return;
  // Uploading needs just a playable character, so it stays possible in the upload-only mode. The
  // other three need the Online mode as well.
  const bool canUpload = session.HasPlayableCharacter();
  const bool online = canUpload && session.mode == PlayMode::Online;
  dialog->SetUploadInteractable(canUpload);
  dialog->SetRedeemInteractable(online);
  dialog->SetRecoveryInteractable(online);
  dialog->SetDownloadInteractable(online);
}

}  // namespace Halvenor::ServerCommands
