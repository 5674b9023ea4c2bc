#pragma once

#include <string>

#include "shell/game_session.h"

/// The settings dialog's requests that need the server. Each runs alone, and reports in the dialog's status line.
namespace Halvenor::OnlineFlows {

void HandleRedeemRequested(GameSession& session, const std::string& rawCode);
void HandleRecoveryPasswordSetRequested(GameSession& session, const std::string& password);

/// Replaces the player with a cloud save. Even a locked save may be replaced this way.
void HandleSaveDownloadRequested(GameSession& session, const std::string& saveCode, const std::string& password);

}  // namespace Halvenor::OnlineFlows
