#pragma once

#include "online/online_result.h"
#include "online/save_status_client.h"
#include "shell/game_session.h"

/// What the server can tell the game to do: only upload, lock the save, or clear it. Each command stops the routines
/// that it makes pointless; one that obeys a command must end right after it.
namespace Halvenor::ServerCommands {

/// Obeys the command of a status or time answer. True when there was one.
bool HandleSaveStatusResult(GameSession& session, const SaveStatusResult& result);

/// Locks the save when the error code asks for that. True when it did.
bool ObeyLockCode(GameSession& session, const OnlineResult& result);

/// Deletes the local save and asks for the name of a new character.
void ClearLocalSaveFromServer(GameSession& session, std::string_view message);

/// Clears or locks the save when the error code of an upload or a draw asks for that. True when it did.
template <typename Result>
bool ObeyErrorCode(GameSession& session, const Result& result) {
  if (!result.IsDeleted() && !result.IsDeviceRebound()) return ObeyLockCode(session, result);
  ClearLocalSaveFromServer(session, result.message);
  return true;
}

std::string BuildClientVersionUnsupportedMessage(std::string_view message);

/// Enters the upload-only mode, saying so only in the settings dialog.
void EnterClientVersionUploadOnlyMode(GameSession& session, std::string_view message);

/// The same, with a floating message.
void ShowClientVersionUnsupported(GameSession& session, std::string_view message = {});

/// Enables those of the settings dialog's online controls that the mode allows.
void RefreshSettingsDialogInteractable(const GameSession& session);

}  // namespace Halvenor::ServerCommands
