/*
 * Carries out a settings request for a redeem code, a recovery password or a save download. The
 * handler checks that the request may start, disables the inputs concerned and keeps the started
 * routine's handle in the session. Redeeming and setting a password first give the server the
 * current save; a download does not, as it replaces that save. Results go back to the dialog
 * through Finish or FailDownload, except where a version refusal or an obeyed error code has
 * already ended the matter.
 */
#include "shell/online_flows.h"

#include "base/text.h"
#include "online/redeem_code_client.h"
#include "online/save_download_client.h"
#include "shell/cloud_sync.h"
#include "shell/server_commands.h"

namespace Halvenor::OnlineFlows {
namespace {

using namespace ServerCommands;

constexpr std::string_view kPasswordFailureMessage = "设置失败";

/// Shows `progress` when an operation may start now, and otherwise why it may not.
bool TryBegin(GameSession& session, std::string_view progress) {
  if (session.routines.IsOnlineSaveOperationInProgress()) {
    session.screen.ReportInSettings(false, kOnlineSaveBusyMessage);
    return false;
  }
  if (session.mode == PlayMode::UploadOnly) {
    ShowClientVersionUnsupported(session);
    return false;
  }
  session.screen.SetSettingsStatus(progress);
  return true;
}

// The common ending. The handler disabled some inputs before the start, so the dialog's state is
// refreshed before the result is reported.
void Finish(const GameSession& session, bool succeeded, std::string_view message) {
  RefreshSettingsDialogInteractable(session);
  session.screen.ReportInSettings(succeeded, message);
}

/// Gives the server the current save. False when the operation is over, and has been reported.
Routine<bool> Precheck(GameSession& session, UploadPurpose purpose, std::string_view failureMessage) {
  // An empty result means that the operation ended before any upload, so only an upload that was
  // made and failed is reported here. Both give false; only a successful upload lets the caller go
  // on.
  const std::optional<SaveUploadResult> upload = co_await CloudSync::CheckThenUpload(session, purpose);
  if (upload && !upload->success) Finish(session, false, failureMessage);
  co_return upload.has_value() && upload->success;
}

/// True when the server has refused this version of the game, which has then been reported.
bool RefusedVersion(GameSession& session, const OnlineResult& result) {
  if (result.IsClientVersionUnsupported()) ShowClientVersionUnsupported(session, result.message);
  return result.IsClientVersionUnsupported();
}

// The code is taken by value because the routine outlives the handler's call: a reference to the
// event's string could dangle after the first co_await. The session is held by reference and must
// outlive the routine.
Routine<> RedeemCodeRoutine(GameSession& session, std::string rawCode) {
  const bool ready = co_await Precheck(session, UploadPurpose::RedeemPrecheck, kRedeemFailureMessage);
  if (!ready) co_return;
  const RedeemCodeClient client(session.server);
  const RedeemCodeResult redeem = co_await client.Redeem(session.state, rawCode);
  // Asked before the success test, or a refused version would be reported as an ordinary redeem
  // failure.
  if (RefusedVersion(session, redeem)) co_return;
  // ApplyRewards changes the player's state, so it must stay behind the success test, where the
  // short circuit skips it for a failed redeem.
  if (!redeem.success || !RedeemCodeClient::ApplyRewards(session.state, redeem.rewards)) {
    Finish(session, false, kRedeemFailureMessage);
    co_return;
  }

  // The code is used up and the rewards are the player's, whatever becomes of this upload; the next one carries them.
  session.SaveCurrentState();
  const SaveUploadResult upload = co_await CloudSync::Upload(session, UploadPurpose::RedeemPostClaim);
  // Only an error code that was obeyed ends the routine here. An upload that failed in another way
  // still goes on to the success message, since the rewards are already in the local state.
  if (ObeyErrorCode(session, upload)) co_return;
  Finish(session, true, kRedeemSuccessMessage);
  session.screen.settingsDialog->ClearRedeemCode();
  // Comes after Finish, so that the list of rewards replaces the plain success message in the
  // status line.
  session.screen.SetSettingsStatus(RedeemCodeClient::BuildRewardSummary(redeem.rewards), kSuccessFloatingTextColor);
  session.Refresh();
  session.screen.RefreshAfterRewards();
}

Routine<> SetRecoveryPasswordRoutine(GameSession& session, std::string password) {
  const bool ready = co_await Precheck(session, UploadPurpose::RecoveryPasswordPrecheck, kPasswordFailureMessage);
  if (!ready) co_return;
  const SaveDownloadClient client(session.server);
  // Nothing is stored on the device, so unlike a redeem this needs no save or second upload
  // afterwards.
  const SaveRecoveryPasswordResult result = co_await client.SetRecoveryPassword(session.state, password);
  if (RefusedVersion(session, result)) co_return;
  Finish(session, result.success, result.success ? "恢复密码已设置" : kPasswordFailureMessage);
}

// Takes two texts, as the status line can hold a detailed cause while the floating message stays
// short.
void FailDownload(const GameSession& session, std::string_view status, std::string_view floatingMessage) {
  session.screen.settingsDialog->SetDownloadInteractable(true);
  session.screen.SetSettingsStatus(status, kFailureFloatingTextColor);
  session.screen.messages.ShowFailure(floatingMessage);
}

// The payload is written to the local save and then read back with Load, the same way in as at
// start-up. The player in memory is replaced only after both have succeeded, so a failure leaves
// the running game with its present player.
void Restore(GameSession& session, const SaveDownloadResult& download) {
  const SaveWriteResult write = session.localSave.WriteDownloadedEncryptedPayload(download.encryptedPayload);
  if (!write.succeeded) {
    FailDownload(session, OrDefault(write.error, download.message), "恢复失败");
    return;
  }
  SaveLoadResult load = session.localSave.Load();
  if (load.status != SaveLoadStatus::Loaded) {
    FailDownload(session, "恢复数据异常", "恢复数据异常");
    return;
  }

  session.ReplacePlayerState(std::move(load.playerState));
  session.screen.ShowProfile();
  CloudSync::StartOnlineBackgroundRoutines(session);
  Finish(session, true, "恢复成功");
  session.screen.settingsDialog->SetSaveCode(session.state.identity.saveCode);
  session.screen.settingsDialog->ClearRecoveryInputs();
  session.screen.SetSettingsStatus("恢复成功 " + session.state.identity.playerName, kSuccessFloatingTextColor);
}

// The device id sent is that of the present player, which is why the handler insists on a created
// character.
Routine<> DownloadSaveRoutine(GameSession& session, std::string saveCode, std::string password) {
  const SaveDownloadClient client(session.server);
  const SaveDownloadResult download = co_await client.Download(saveCode, password, session.state.identity.deviceId);
  if (download.success) {
    Restore(session, download);
  } else if (!RefusedVersion(session, download)) {
    FailDownload(session, download.message, download.message);
  }
}

}  // namespace

void HandleRedeemRequested(GameSession& session, const std::string& rawCode) {
  if (!session.CanUseGameplay() || !TryBegin(session, "兑换中...")) return;
  // Disabled before Start, so that this cannot undo the refresh at the routine's end, however far
  // the routine runs inside Start.
  session.screen.settingsDialog->SetRedeemInteractable(false);
  session.routines.redeem = session.Start(RedeemCodeRoutine(session, rawCode));
}

void HandleRecoveryPasswordSetRequested(GameSession& session, const std::string& password) {
  if (!session.CanUseGameplay() || !TryBegin(session, "设置中...")) return;
  session.screen.settingsDialog->SetRecoveryInteractable(false);
  session.routines.recoveryPassword = session.Start(SetRecoveryPasswordRoutine(session, password));
}

// Does not ask CanUseGameplay, as the other two handlers do; that test would shut out the player
// whose save is locked.
void HandleSaveDownloadRequested(GameSession& session, const std::string& saveCode, const std::string& password) {
  // The save is sealed for a device id, which only a created character has.
  if (!session.state.identity.HasCreatedName()) {
    session.screen.ReportInSettings(false, "请先创建临时角色");
  } else if (TryBegin(session, "恢复中...")) {
    session.screen.settingsDialog->SetDownloadInteractable(false);
    session.routines.saveDownload = session.Start(DownloadSaveRoutine(session, saveCode, password));
  }
}

}  // namespace Halvenor::OnlineFlows
