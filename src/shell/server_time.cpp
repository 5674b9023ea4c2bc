/*
 * Gets the server's time and applies the rules that depend on it. Fetch is the one place that asks
 * the server, and it stores each successful answer in the session's clock. Training settlement is
 * content with that clock's estimate, while the daily reset asks anew each time. State is saved
 * only when a rule has changed it.
 */
#include "shell/server_time.h"

#include "base/date.h"
#include "shell/server_commands.h"

namespace Halvenor::ServerTime {

Routine<ServerTimeResult> Fetch(GameSession& session, VersionRefusal versionRefusal) {
  // On a refused version, Shown adds a floating message. Quiet falls through to
  // HandleSaveStatusResult, which enters the upload-only mode all the same.
  const ServerTimeResult time = co_await session.timeClient.Fetch(session.state);
  if (time.success) {
    session.serverClock.CacheServerTime(time.serverUnixSeconds);
  } else if (time.isClientVersionUnsupported && versionRefusal == VersionRefusal::Shown) {
    ServerCommands::ShowClientVersionUnsupported(session, time.message);
  } else if (ServerCommands::HandleSaveStatusResult(session, time) && !session.state.identity.HasCreatedName()) {
    // The clear has stopped this routine too, which takes effect at a wait: before the caller meets the new character.
    co_await NextFrame();
  }
  co_return time;
}

Routine<ServerTimeResult> GetRequiredServerTimeRoutine(GameSession& session) {
  if (!session.HasPlayableCharacter()) co_return ServerTimeResult::Fail(std::string(kDataAnomalyMessage));
  // Zero stands for no estimate, and only then is the server asked.
  if (session.serverClock.GetEstimatedServerUnixSeconds() == 0) {
    const ServerTimeResult time = co_await Fetch(session, VersionRefusal::Quiet);
    // These two answers go back unchanged, flags and message included. Other failures are replaced
    // by one general message.
    if (time.clearLocalSave || time.isClientVersionUnsupported) co_return time;
    if (!time.success) co_return ServerTimeResult::Fail(std::string(kUnavailableMessage));
  }
  // Read again because a successful Fetch has just filled the clock; the date key below comes from
  // this same second.
  const std::int64_t now = session.serverClock.GetEstimatedServerUnixSeconds();
  co_return ServerTimeResult::Ok(now, BeijingDateKey(now));
}

Routine<> SettleSkillTrainingWithServerTimeRoutine(GameSession& session, bool refreshViews) {
  const ServerTimeResult time = co_await GetRequiredServerTimeRoutine(session);
  // The character is checked again, as it may have gone during the wait.
  if (!time.success || !session.HasPlayableCharacter()) co_return;
  if (!session.state.skills.SettleSkillTrainingProgress(time.serverUnixSeconds)) co_return;

  session.SaveCurrentState();
  const GameScreen& screen = session.screen;
  if (refreshViews) session.Refresh({screen.skillPanel, screen.mapPanel, screen.originLandBattlePanel});
}

Routine<> ApplyOriginLandServerDailyResetRoutine(GameSession& session, bool showMessage) {
  const ServerTimeResult time = co_await Fetch(session, VersionRefusal::Shown);
  if (!time.success) co_return;
  // Both resets run before the results are combined. Joining the two calls with || would skip the
  // second tower whenever the first was reset.
  const bool originLandReset = session.state.originLand.EnsureDailyReset(time.beijingDateKey);
  const bool jiukuiXianxuReset = session.state.jiukuiXianxu.EnsureDailyReset(time.beijingDateKey);
  if (!originLandReset && !jiukuiXianxuReset) co_return;

  session.SaveCurrentState();
  session.Refresh({session.screen.secretRealmPanel, session.screen.originLandBattlePanel});
  if (showMessage) session.screen.messages.ShowSuccess("秘境已刷新");
}

}  // namespace Halvenor::ServerTime
