#pragma once

#include "shell/game_session.h"

/// The rules that run on the server's clock. The session owns these routines, and so outlives them.
namespace Halvenor::ServerTime {

inline constexpr std::string_view kUnavailableMessage = "无法获取服务器时间，请稍后重试";

/// Whether a refusal of the game's version is also shown as a floating message.
enum class VersionRefusal { Quiet, Shown };

/// Asks the server, caches its time and obeys its command. After a clear, the caller never goes on.
Routine<ServerTimeResult> Fetch(GameSession& session, VersionRefusal versionRefusal);

/// The estimate, asking the server only when there is none. A failure has a message for the player.
Routine<ServerTimeResult> GetRequiredServerTimeRoutine(GameSession& session);

/// Credits the training since the last settlement and saves it. Without a server time it does nothing.
Routine<> SettleSkillTrainingWithServerTimeRoutine(GameSession& session, bool refreshViews);

/// Asks the server for the date, and starts both towers afresh on a new day.
Routine<> ApplyOriginLandServerDailyResetRoutine(GameSession& session, bool showMessage);

}  // namespace Halvenor::ServerTime
