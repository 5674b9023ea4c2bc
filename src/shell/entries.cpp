/*
 * Turns taps on the profile's buttons into opened panels or an ascension. Plain panels go straight
 * through Open, which binds them to the session's player; the map and the skills first wait in a
 * routine for training to be settled. Ascending runs in a routine of its own, whose handle in the
 * session makes a second tap do nothing while the first is at work.
 */
#include "shell/entries.h"

#include "base/text.h"
#include "shell/server_time.h"
#include "state/realm_ascension_service.h"

namespace Halvenor::Entries {
namespace {

// The gate is asked before the pointer is checked, so a refusal reaches the player even when the
// panel is missing. Binding precedes showing, so the panel opens on current data.
template <typename Panel, typename... Arguments>
void Open(GameSession& session, Panel* panel, Arguments&... arguments) {
  if (!session.CanUseGameplay() || panel == nullptr) return;
  panel->Bind(session.state, arguments...);
  panel->Show();
}

template <typename Panel, typename Config>
Routine<> ShowWithServerTrainingRoutine(GameSession& session, Panel* panel, const Config* config) {
  if (!session.CanUseGameplay() || panel == nullptr) co_return;
  // The session can change during this wait, which is why Open asks the gate once more afterwards.
  co_await ServerTime::SettleSkillTrainingWithServerTimeRoutine(session, false);
  // A slow server invites a second tap, which must not restart what the first has opened.
  if (!panel->IsVisible()) Open(session, panel, *config);
}

Color GetFloatingTextColor(RealmAscensionResultType type) {
  if (type == RealmAscensionResultType::Success) return kSuccessFloatingTextColor;
  return type == RealmAscensionResultType::InsufficientCultivation ? kFailureFloatingTextColor
                                                                   : kNeutralFloatingTextColor;
}

/// A player who cannot afford the step hears so without a request.
bool NeedsServerToAscend(const PlayerState& state, const RealmConfig& realms) {
  // With a cost of 500, a player holding 499 gets false here, and TryAscend then gives the result
  // offline. No cost also means false, before the target index is read.
  const auto cost = RealmAscensionService::TryGetNextRequiredCultivation(state, realms);
  return cost && state.cultivation >= *cost &&
         RealmState::RequiresOnlineAscensionCheck(*RealmAscensionService::TryGetNextTargetIndex(state, realms));
}

Routine<> AscendRealmRoutine(GameSession& session) {
  if (!session.CanUseGameplay()) co_return;
  if (NeedsServerToAscend(session.state, session.tables.realms)) {
    const ServerTimeResult time = co_await ServerTime::Fetch(session, ServerTime::VersionRefusal::Shown);
    // Tested before success, so neither answer brings up the unavailable message, and the step is
    // not tried.
    if (time.clearLocalSave || time.isClientVersionUnsupported) co_return;
    if (!time.success) {
      session.screen.messages.ShowFailure(OrDefault(time.message, ServerTime::kUnavailableMessage));
      co_return;
    }
  }
  // Judges the state as it stands after the wait, not as it was at the tap.
  const RealmAscensionResult result = RealmAscensionService::TryAscend(session.state, session.tables.realms);
  // The profile shows what happened even when the save failed, since it is tried again.
  const bool saved = !result.Succeeded() || session.SaveCurrentState().succeeded;
  session.Refresh();
  if (!saved) co_return;
  session.screen.messages.ShowFloatingText(result.FloatingMessage(), GetFloatingTextColor(result.resultType));
}

}  // namespace

void HandleAscendClicked(GameSession& session) {
  if (!session.routines.ascend.Running()) session.routines.ascend = session.Start(AscendRealmRoutine(session));
}

void HandleCharacterClicked(GameSession& session) {
  Open(session, session.screen.equipmentPanel, session.tables.equipment);
}

void HandleGuardClicked(GameSession& session) { Open(session, session.screen.guardPanel); }

void HandleFairyPetClicked(GameSession& session) { Open(session, session.screen.fairyPetPanel); }

void HandleBackpackClicked(GameSession& session) { Open(session, session.screen.backpackPanel, session.tables.skills); }

void HandleCaveClicked(GameSession& session) { Open(session, session.screen.cavePanel, session.timeClient); }

void HandleMarketClicked(GameSession& session) { Open(session, session.screen.marketPanel); }

void HandleMapClicked(GameSession& session) {
  session.Start(ShowWithServerTrainingRoutine(session, session.screen.mapPanel, &session.tables));
}

void HandleSkillClicked(GameSession& session) {
  session.Start(ShowWithServerTrainingRoutine(session, session.screen.skillPanel, &session.tables.skills));
}

}  // namespace Halvenor::Entries
