#pragma once

#include <optional>

#include "online/save_upload_client.h"
#include "shell/game_session.h"

/// Keeps the server's copy of the save fresh, and listens for its commands.
namespace Halvenor::CloudSync {

/// The automatic upload falls due this long after the background routines start, and then at every interval after
/// that, however long the uploads before took.
inline constexpr Duration kAutoUploadFirstDelay = 600s;
inline constexpr Duration kAutoUploadInterval = 900s;
/// An upload that falls due right after a save waits for the player to stop saving for a moment, and after this long
/// goes just after the next save instead, so that a battle, which saves every second, cannot hold it back.
inline constexpr Duration kAutoUploadLongestDeferral = 5s;

/// Starts the status polling, at once and then every two minutes, and the automatic upload, after ten minutes and then
/// every fifteen.
void StartOnlineBackgroundRoutines(GameSession& session);

/// Opens the settings dialog and checks the save's status once.
void HandleSettingsClicked(GameSession& session);

void HandleUploadRequested(GameSession& session);

/// Saves through the session's one save path, and uploads. The caller acts on the error code.
Routine<SaveUploadResult> Upload(GameSession& session, UploadPurpose purpose);

/// Checks the save's status and then uploads, obeying the server at both steps. Nothing when a command has ended the
/// operation, which then has been reported.
Routine<std::optional<SaveUploadResult>> CheckThenUpload(GameSession& session, UploadPurpose purpose);

}  // namespace Halvenor::CloudSync
