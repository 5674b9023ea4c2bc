#pragma once

#include <string>

#include "shell/game_session.h"

/// What follows an action in a window, since windows never save: the save, the redraw and the floating message.
namespace Halvenor::WindowResults {

/// Saves when the state changed, redraws the profile and `windows`, and shows the message.
void Complete(GameSession& session, const ActionResult& result, std::initializer_list<Window*> windows);

void HandleEquipmentChanged(GameSession& session, const EquipmentActionResult& result);
void HandleMapActionCompleted(GameSession& session, const MapActionResult& result);
void HandleOriginLandActionCompleted(GameSession& session, const MapActionResult& result);
void HandlePhantomForestTimeConsumed(GameSession& session);
void HandleSkillChanged(GameSession& session, const SkillActionResult& result);
void HandleCaveActionCompleted(GameSession& session, const ActionResult& result);
void HandleFairyPetChanged(GameSession& session, const FairyPetActionResult& result);
void HandleGuardChanged(GameSession& session, const GuardActionResult& result);
void HandleMarketRewardClaimed(GameSession& session, const MarketRewardResult& result);
void HandleLotteryActionCompleted(GameSession& session, const ActionResult& result);
void HandleBackpackSellCompleted(GameSession& session, const InventorySellResult& result);
void HandleSkillBookAutoSellSettingsChanged(GameSession& session, const std::string& message);

/// Shows one of the backpack's refusals or hints.
void HandlePanelStatusRequested(GameSession& session, const std::string& message);

}  // namespace Halvenor::WindowResults
