#pragma once

#include "state/player_state.h"

namespace Halvenor {

/// A character that has just been named.
PlayerState NewPlayer();

/// A character near the end of the game, with the longest name, the longest numbers and some of every item. Its save is
/// valid, and it still has something to do in every window.
PlayerState LatePlayer();

void GiveTool(PlayerState& state, std::string_view itemId, std::int64_t quantity = 1);
std::int64_t CountTool(const PlayerState& state, std::string_view itemId);

/// Puts a different herb into free slots until only `freeSlots` are left.
void FillBag(PlayerState& state, int freeSlots = 0);

/// Fills the free slots with skill books, which have the longest ids and take the most checking.
void FillBagWithBooks(PlayerState& state);

}  // namespace Halvenor
