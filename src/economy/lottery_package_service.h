#pragma once

#include <string>

#include "platform/random.h"
#include "state/player_state.h"

/// The packages of crystals, cultivation and materials that the lottery gives.
namespace Halvenor::LotteryPackageService {

bool IsLotteryPackage(std::string_view itemId);

/// Opens packages from one slot: at least one, at most all.
ActionResult TryUse(PlayerState& state, const InventorySlotView& slot, std::int64_t quantity, Random& random);

/// Its name and what it holds, on two lines; empty for an item that is no package.
std::string BuildPackageDescription(std::string_view itemId);

}  // namespace Halvenor::LotteryPackageService
