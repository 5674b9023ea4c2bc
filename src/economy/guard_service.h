#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/equipment_stats.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

using GuardActionResult = ActionResult;

}  // namespace Halvenor

/// The guard: rolled for crystals, levelled with liquids, and added to the player's stats.
namespace Halvenor::GuardService {

inline constexpr std::int64_t kRerollCrystalCost = 5'000'000;

/// Quality 0 is the absence of a guard.
std::string_view GetQualityName(int quality);

/// Rolls a new guard for crystals. A roll with all seven attributes locks itself.
GuardActionResult TryReroll(PlayerState& state, Random& random);

GuardActionResult TryUnlock(PlayerState& state);
GuardActionResult TryUpgrade(PlayerState& state);

/// The quality that the token gives; nothing for any other item.
std::optional<int> TryGetQualityTokenQuality(std::string_view itemId);

/// Replaces the guard, even a better one, with a locked one of the token's quality and all seven attributes.
GuardActionResult TryUseQualityToken(PlayerState& state, std::string_view itemId);

/// The cost of leaving `level`.
std::vector<MaterialAmount> GetUpgradeCost(int level);

/// Nothing without a guard.
EquipmentStats GetStats(const PlayerState& state);

std::string BuildAttributeText(const PlayerState& state);
std::string BuildRerollStatusText(const PlayerState& state);
std::string BuildCostText(const PlayerState& state);

}  // namespace Halvenor::GuardService
