/*
 * Turns the outcome of an action in a window into a save, a redraw and a floating message.
 * Handlers that receive a result object pass it to Complete with the panels to redraw, converting
 * it to ActionResult where they need to. Handlers without a result write out the steps they need
 * themselves.
 */
#include "shell/window_results.h"

#include "base/text.h"

namespace Halvenor::WindowResults {
namespace {

// Works from the wording alone, since a panel status carries no success flag. "该物品暂时不能使用" counts
// as a failure because it contains "暂时不能使用"; a refusal phrased in other words gets the neutral
// colour.
bool IsFailurePanelStatus(std::string_view message) {
  constexpr std::array kFailureWords{"暂未开放", "暂时不能使用", "暂不能使用", "不可出售"};
  return std::ranges::any_of(kFailureWords,
                             [&](const char* words) { return message.find(words) != std::string_view::npos; });
}

}  // namespace

// The save hinges on stateChanged, not on succeeded, so an action that fails after altering the
// state is still stored.
void Complete(GameSession& session, const ActionResult& result, std::initializer_list<Window*> windows) {
  if (result.stateChanged) session.SaveCurrentState();
  session.Refresh(windows);
  session.screen.messages.ShowOutcome(result.succeeded, result.message);
}

// Of sets both flags from Succeeded(), so a refused change is shown but not saved.
void HandleEquipmentChanged(GameSession& session, const EquipmentActionResult& result) {
  Complete(session, ActionResult::Of(result), {session.screen.backpackPanel});
}

// A map result reports stateChanged apart from succeeded, so both are passed on as they are rather
// than derived from one another.
void HandleMapActionCompleted(GameSession& session, const MapActionResult& result) {
  Complete(session, {result.succeeded, result.stateChanged, result.message}, {session.screen.mapPanel});
}

void HandleOriginLandActionCompleted(GameSession& session, const MapActionResult& result) {
  Complete(session, {result.succeeded, result.stateChanged, result.message},
           {session.screen.originLandBattlePanel, session.screen.backpackPanel});
}

// No result comes with this call, so it saves unconditionally and shows no message.
void HandlePhantomForestTimeConsumed(GameSession& session) {
  session.SaveCurrentState();
  session.Refresh({session.screen.forbiddenLandPanel, session.screen.originLandBattlePanel});
}

void HandleSkillChanged(GameSession& session, const SkillActionResult& result) {
  Complete(session, result, {session.screen.skillPanel, session.screen.backpackPanel});
}

void HandleCaveActionCompleted(GameSession& session, const ActionResult& result) {
  Complete(session, result, {session.screen.cavePanel, session.screen.backpackPanel, session.screen.skillPanel});
}

void HandleFairyPetChanged(GameSession& session, const FairyPetActionResult& result) {
  Complete(session, result, {session.screen.backpackPanel});
}

void HandleGuardChanged(GameSession& session, const GuardActionResult& result) {
  Complete(session, result, {session.screen.guardPanel, session.screen.backpackPanel});
}

void HandleMarketRewardClaimed(GameSession& session, const MarketRewardResult& result) {
  Complete(session, result, {session.screen.marketPanel, session.screen.backpackPanel});
}

void HandleLotteryActionCompleted(GameSession& session, const ActionResult& result) {
  Complete(session, result, {session.screen.lotteryPanel, session.screen.backpackPanel});
}

void HandleBackpackSellCompleted(GameSession& session, const InventorySellResult& result) {
  Complete(session, ActionResult::Of(result), {session.screen.backpackPanel});
}

void HandleSkillBookAutoSellSettingsChanged(GameSession& session, const std::string& message) {
  session.SaveCurrentState();
  session.Refresh({session.screen.backpackPanel});
  session.screen.messages.ShowFloatingText(message, kNeutralFloatingTextColor);
}

void HandlePanelStatusRequested(GameSession& session, const std::string& message) {
  if (IsBlank(message)) return;
  session.screen.messages.ShowFloatingText(
      message, IsFailurePanelStatus(message) ? kFailureFloatingTextColor : kNeutralFloatingTextColor);
}

}  // namespace Halvenor::WindowResults
