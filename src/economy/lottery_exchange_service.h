#pragma once

#include <span>
#include <string>

#include "economy/lottery_service.h"
#include "state/player_state.h"

namespace Halvenor {

/// A tool that the exchange shop sells.
struct LotteryExchangeEntry {
  std::string_view itemId;
  std::int64_t cost = 0;
  /// Not sold to a player whose pet has reached this stage; 0 for no such rule.
  int targetFairyPetStage = 0;
  std::int64_t quantity = 1;
  LotteryExchangeKind kind = LotteryExchangeKind::Other;
};

}  // namespace Halvenor

/// The shop that takes the point earned with every draw.
namespace Halvenor::LotteryExchangeService {

std::span<const LotteryExchangeEntry> GetEntries();

/// The entry's cost, which for a guard token falls once a lower one has been bought.
std::int64_t GetEffectiveCost(const PlayerState& state, const LotteryExchangeEntry& entry);

/// True for a guard token that has been bought.
bool IsExchangeCompleted(const PlayerState& state, const LotteryExchangeEntry& entry);

/// Whether the player may buy it now, given room in the bag.
bool CanExchange(const PlayerState& state, const LotteryExchangeEntry& entry);

std::string BuildCostText(const PlayerState& state, const LotteryExchangeEntry& entry);

LotteryActionResult TryExchange(PlayerState& state, std::string_view itemId);

}  // namespace Halvenor::LotteryExchangeService
