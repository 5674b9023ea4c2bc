/*
 * Takes the player from a click to a battle in one of four realms. Handlers open a window or start
 * a routine; the routine brings the day up to date, checks entry, settles skill training and then
 * binds the one battle panel that all four modes share. The server can lock or clear the save
 * during a wait, so the right to play is tested before the work and again before the battle opens.
 */
#include "shell/secret_realm_entries.h"

#include "combat/cultivation_sanctum_service.h"
#include "combat/jiukui_xianxu_service.h"
#include "combat/origin_land_service.h"
#include "combat/phantom_forest_service.h"
#include "shell/server_commands.h"
#include "shell/server_time.h"

namespace Halvenor::SecretRealmEntries {
namespace {

struct Destination {
  SecretRealmBattleMode mode;
  // The service's own entry rule, called on the state as it is at that moment.
  EntryCheck (*canEnter)(const PlayerState&, const RealmConfig&);
  // Set for the two realms whose daily reset is run before the entry check.
  bool isDailyTower = false;
};

constexpr Destination kOriginLand{SecretRealmBattleMode::OriginLand, &OriginLandService::CanEnter, true};
constexpr Destination kJiukuiXianxu{SecretRealmBattleMode::JiukuiXianxu, &JiukuiXianxuService::CanEnter, true};
constexpr Destination kCultivationSanctum{SecretRealmBattleMode::CultivationSanctum,
                                          &CultivationSanctumService::CanEnter};
constexpr Destination kPhantomForest{SecretRealmBattleMode::PhantomForest, &PhantomForestService::CanEnter};

/// Leaves the entry window for the battle, or says there why not.
template <typename EntryPanel>
Routine<> Enter(GameSession& session, Destination destination, EntryPanel* entryPanel) {
  // Checked only now, after the caller's wait for the server, so that the answer reflects a reset
  // that has just been applied.
  const EntryCheck entry = destination.canEnter(session.state, session.tables.realms);
  if (!entry.allowed) {
    entryPanel->Refresh();
    entryPanel->SetStatus(entry.message);
    // The reason appears both in the entry window, which stays open, and as a floating message.
    session.screen.messages.ShowFailure(entry.message);
    co_return;
  }
  entryPanel->Hide();
  // Training is credited before the battle panel is bound to the state. The result is not looked
  // at: without a server time nothing is settled and the entry goes on.
  co_await ServerTime::SettleSkillTrainingWithServerTimeRoutine(session, false);
  OriginLandBattlePanel* battle = session.screen.originLandBattlePanel;
  // The mode may have changed during the wait. The entry window is already hidden by then, so
  // leaving here opens nothing in its place.
  if (!session.CanUseGameplay() || battle == nullptr) co_return;
  battle->Bind(destination.mode, session.state, session.tables, session.timeClient, session.TimeSource());
  battle->Show();
}

Routine<> EnterSecretRealmRoutine(GameSession& session, Destination destination) {
  if (!session.CanUseGameplay()) co_return;
  // The reset must come before the entry check, or the check would judge a tower by yesterday's
  // state. It stays silent here; the message belongs to opening the window.
  if (destination.isDailyTower) co_await ServerTime::ApplyOriginLandServerDailyResetRoutine(session, false);
  co_await Enter(session, destination, session.screen.secretRealmPanel);
}

/// Keeps the forest's card disabled until the server has given the day. True when it has.
Routine<bool> FetchForestDay(GameSession& session) {
  ForbiddenLandPanel& panel = *session.screen.forbiddenLandPanel;
  panel.SetServerTimeReady(false);
  panel.SetStatus("正在获取服务器时间");
  const ServerTimeResult time = co_await ServerTime::Fetch(session, ServerTime::VersionRefusal::Shown);
  // EnsureDailyReset tells whether it changed something, so a second fetch on the same day does
  // not write the save again.
  if (time.success && session.state.phantomForest.EnsureDailyReset(time.beijingDateKey)) session.SaveCurrentState();
  // The empty text also removes the "正在获取服务器时间" notice, after a success as well as after an
  // ordinary failure.
  panel.SetStatus(time.isClientVersionUnsupported ? ServerCommands::BuildClientVersionUnsupportedMessage(time.message)
                                                  : "");
  panel.SetServerTimeReady(time.success);
  co_return time.success;
}

Routine<> ShowForbiddenLandRoutine(GameSession& session) {
  session.screen.forbiddenLandPanel->Bind(session.state, session.tables.realms);
  session.screen.forbiddenLandPanel->Show();
  co_await FetchForestDay(session);
}

Routine<> HandlePhantomForestRequestedRoutine(GameSession& session) {
  // The day is fetched again although opening the window did so too, since midnight may have
  // passed while it stood open.
  const bool ready = co_await FetchForestDay(session);
  if (ready) co_await Enter(session, kPhantomForest, session.screen.forbiddenLandPanel);
}

void StartForbiddenLandRoutine(GameSession& session, Routine<> routine) {
  // Opening the window and entering the forest share one handle, so a click is ignored while
  // either is still running.
  if (session.routines.forbiddenLand.Running() || !session.CanUseGameplay()) return;
  session.routines.forbiddenLand = session.Start(std::move(routine));
}

}  // namespace

void HandleSecretRealmClicked(GameSession& session) {
  SecretRealmPanel* panel = session.screen.secretRealmPanel;
  if (!session.CanUseGameplay() || panel == nullptr) return;
  // The window opens at once on the present state; the reset follows in the background and
  // refreshes it if the day has changed.
  panel->Show();
  session.Start(ServerTime::ApplyOriginLandServerDailyResetRoutine(session, true));
}

void HandleOriginLandRequested(GameSession& session) { session.Start(EnterSecretRealmRoutine(session, kOriginLand)); }

void HandleJiukuiXianxuRequested(GameSession& session) {
  session.Start(EnterSecretRealmRoutine(session, kJiukuiXianxu));
}

void HandleCultivationSanctumRequested(GameSession& session) {
  session.Start(EnterSecretRealmRoutine(session, kCultivationSanctum));
}

void HandleForbiddenLandClicked(GameSession& session) {
  StartForbiddenLandRoutine(session, ShowForbiddenLandRoutine(session));
}

void HandlePhantomForestRequested(GameSession& session) {
  StartForbiddenLandRoutine(session, HandlePhantomForestRequestedRoutine(session));
}

}  // namespace Halvenor::SecretRealmEntries
