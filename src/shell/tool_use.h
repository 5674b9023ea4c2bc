#pragma once

#include "shell/game_session.h"

/// What an item does when it is used from the backpack.
namespace Halvenor::ToolUse {

void HandleBackpackUseRequested(GameSession& session, const InventorySlotView& slot, std::int64_t quantity);

/// The same, once the player has agreed that a card replaces the running boost.
void HandleBackpackUseReplacementConfirmed(GameSession& session, const InventorySlotView& slot, std::int64_t quantity);

/// Hands any item but a boost card to the service that owns it. Only packages heed the quantity.
ActionResult TryUseToolItem(PlayerState& state, const GameTables& tables, const InventorySlotView& slot,
                            std::int64_t quantity, Random& random);

}  // namespace Halvenor::ToolUse
