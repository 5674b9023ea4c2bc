#pragma once

#include <optional>
#include <string>

#include "state/player_state.h"

namespace Halvenor {

using CultivationBoostUseResult = ActionResult;

}  // namespace Halvenor

/// The cards that multiply the sanctum's cultivation for an hour each. `now` is always the server's time in Unix
/// seconds, 0 while it is unknown; no boost counts without it.
namespace Halvenor::CultivationBoostService {

std::optional<int> TryGetMultiplier(std::string_view itemId);
bool IsBoostCard(std::string_view itemId);

/// 1 when no boost is running.
int GetActiveMultiplier(const PlayerState& state, std::int64_t now);
std::int64_t GetRemainingSeconds(const PlayerState& state, std::int64_t now);

/// True when the card would replace a running boost of another multiplier.
bool RequiresReplacementConfirmation(const PlayerState& state, std::string_view itemId, std::int64_t now);
std::string BuildReplacementMessage(const PlayerState& state, std::string_view itemId, std::int64_t now);

/// Extends a running boost of the same multiplier, or starts a new one.
CultivationBoostUseResult TryUseCard(PlayerState& state, const InventorySlotView& slot, std::int64_t quantity,
                                     std::int64_t now, bool replaceDifferentMultiplier);

std::string BuildStatusText(const PlayerState& state, std::int64_t now);

/// Empty for an item that is no card.
std::string BuildCardDescription(std::string_view itemId);

}  // namespace Halvenor::CultivationBoostService
