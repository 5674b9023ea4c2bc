#pragma once

#include "shell/game_session.h"

/// The lottery window's dealings with the server, which holds the pool and makes the draws.
namespace Halvenor::LotteryFlow {

/// Opens the window and fetches the server's prize pool for it.
void HandleLotteryClicked(GameSession& session);

/// Draws ten times for a `drawCount` of 10, and otherwise once.
void HandleLotteryDrawRequested(GameSession& session, int drawCount);

}  // namespace Halvenor::LotteryFlow
