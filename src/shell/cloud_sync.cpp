#include "shell/cloud_sync.h"

#include <algorithm>

#include "base/text.h"
#include "shell/server_commands.h"
#include "shell/server_time.h"

namespace Halvenor::CloudSync {
namespace {

using namespace ServerCommands;

constexpr Duration kSaveStatusPollInterval = 120s;

bool CanPoll(const GameSession& session) { return session.HasPlayableCharacter() && session.mode == PlayMode::Online; }

Routine<SaveStatusResult> CheckStatus(GameSession& session) {
  const SaveStatusClient client(session.server);
  co_return co_await client.Check(session.state);
}

Routine<> CheckSaveStatusOnceRoutine(GameSession& session) {
  const SaveStatusResult status = co_await CheckStatus(session);
  HandleSaveStatusResult(session, status);
}

Routine<> SaveStatusPollingRoutine(GameSession& session) {
  while (CanPoll(session)) {
    if (!session.routines.IsOnlineSaveOperationInProgress()) co_await CheckSaveStatusOnceRoutine(session);
    co_await Wait(kSaveStatusPollInterval);
  }
}

/// The server's copy should hold the training so far, but an old version cannot ask for the time.
Routine<> SettleBeforeUpload(GameSession& session) {
  if (session.mode == PlayMode::Online) co_await ServerTime::SettleSkillTrainingWithServerTimeRoutine(session, false);
}

/// The automatic upload keeps out of the way of the player's own online operations, and needs the network.
bool MayUploadInBackground(const GameSession& session) {
  return session.host.application.IsNetworkReachable() && !session.routines.IsOnlineSaveOperationInProgress();
}

/// Holds an upload back until the player has saved nothing for a moment. While saves keep coming, as they do every
/// second in a battle, it goes once the longest deferral is over, just after the next save.
Routine<> AwaitQuietMoment(GameSession& session) {
  const Clock& clock = session.host.clock;
  const Duration latest = clock.SinceStartup() + kAutoUploadLongestDeferral;
  for (Duration quiet = session.LocalSaveUploadQuietPeriodLeft(); quiet > 0s;
       quiet = session.LocalSaveUploadQuietPeriodLeft()) {
    Signal saved;
    const Subscription listening = session.saveWritten.Subscribe([&saved] { saved.Raise(); });
    const Duration left = latest - clock.SinceStartup();
    if (left <= 0s) {
      co_await saved.Within(quiet);
      co_return;
    }
    const Duration wait = std::min(quiet, left);
    co_await saved.Within(wait);
  }
}

Routine<> AutoUploadRoutine(GameSession& session) {
  // The timetable counts from the start, so that an upload that was held back or slow to answer moves no later one.
  const Duration start = session.host.clock.SinceStartup();
  for (Duration due = start + kAutoUploadFirstDelay;; due += kAutoUploadInterval) {
    const Duration delay = std::max(due - session.host.clock.SinceStartup(), Duration::zero());
    co_await Wait(delay);
    if (!session.HasPlayableCharacter()) co_return;
    if (!MayUploadInBackground(session)) continue;
    if (session.IsLocalSaveUploadQuietPeriodActive()) {
      co_await AwaitQuietMoment(session);
      if (!MayUploadInBackground(session)) continue;
    }
    co_await SettleBeforeUpload(session);
    if (!session.HasPlayableCharacter()) co_return;
    // A deleted or moved save is left for the status polling to find.
    const SaveUploadResult result = co_await Upload(session, UploadPurpose::AutoPeriodic);
    if (ObeyLockCode(session, result)) co_return;
  }
}

Routine<> UploadSaveRoutine(GameSession& session) {
  const std::optional<SaveUploadResult> result = co_await CheckThenUpload(session, UploadPurpose::Manual);
  if (!result) co_return;
  RefreshSettingsDialogInteractable(session);
  session.screen.settingsDialog->SetSaveCode(session.state.identity.saveCode);
  session.screen.SetSettingsStatus(result->success ? Concat(result->message, ' ', result->saveCode) : result->message,
                                   OutcomeColor(result->success));
  session.screen.messages.ShowOutcome(result->success, result->success ? "上传成功" : result->message);
}

/// What the settings dialog says as it opens, in the colour of a failure or of a note.
std::pair<std::string_view, Color> OpeningStatus(const GameSession& session) {
  if (session.mode == PlayMode::Blocked) return {kDataAnomalyMessage, kFailureFloatingTextColor};
  if (!session.state.identity.HasCreatedName()) return {kNameRequiredMessage, kNeutralFloatingTextColor};
  if (session.mode == PlayMode::UploadOnly) return {kClientVersionUnsupportedMessage, kFailureFloatingTextColor};
  return {"", kNeutralFloatingTextColor};
}

}  // namespace

void StartOnlineBackgroundRoutines(GameSession& session) {
  session.routines.saveStatus.Stop();
  session.routines.autoUpload.Stop();
  session.routines.saveStatus = session.Start(SaveStatusPollingRoutine(session));
  session.routines.autoUpload = session.Start(AutoUploadRoutine(session));
}

void HandleSettingsClicked(GameSession& session) {
  if (session.screen.settingsDialog == nullptr) return;
  const auto [status, color] = OpeningStatus(session);
  session.screen.settingsDialog->Show(session.state.identity.saveCode, status, color);
  RefreshSettingsDialogInteractable(session);
  if (CanPoll(session)) session.Start(CheckSaveStatusOnceRoutine(session));
}

void HandleUploadRequested(GameSession& session) {
  if (!session.CanUseGameplay()) return;
  if (session.routines.IsOnlineSaveOperationInProgress()) {
    session.screen.ReportInSettings(false, kOnlineSaveBusyMessage);
    return;
  }
  RefreshSettingsDialogInteractable(session);
  session.screen.settingsDialog->SetUploadInteractable(false);
  session.screen.SetSettingsStatus("上传中...");
  session.routines.upload = session.Start(UploadSaveRoutine(session));
}

Routine<SaveUploadResult> Upload(GameSession& session, UploadPurpose purpose) {
  const SaveUploadClient client(session.server, session.UploadSource());
  co_return co_await client.Upload(session.state, purpose);
}

Routine<std::optional<SaveUploadResult>> CheckThenUpload(GameSession& session, UploadPurpose purpose) {
  // Uploading is the one thing that an old version may still do, and only for its own sake.
  const bool manual = purpose == UploadPurpose::Manual;
  if (session.mode == PlayMode::Online) {
    const SaveStatusResult status = co_await CheckStatus(session);
    if (status.isClientVersionUnsupported && !manual) {
      ShowClientVersionUnsupported(session, status.message);
      co_return std::nullopt;
    }
    HandleSaveStatusResult(session, status);
  }
  if (manual) co_await SettleBeforeUpload(session);
  if (!session.HasPlayableCharacter()) co_return std::nullopt;

  const SaveUploadResult result = co_await Upload(session, purpose);
  if (ObeyErrorCode(session, result)) co_return std::nullopt;
  co_return result;
}

}  // namespace Halvenor::CloudSync
