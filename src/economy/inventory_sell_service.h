#pragma once

#include <optional>
#include <string_view>

#include "state/player_state.h"

namespace Halvenor {

enum class InventorySellResultType {
  Success,
  NoSelection,
  ItemNotFound,
  NotSellable,
  InvalidAmount,
  NoMatchingSkillBooks
};

/// Only a success changes the state.
struct InventorySellResult {
  InventorySellResultType resultType = InventorySellResultType::NoSelection;
  std::int64_t quantity = 0;
  std::int64_t crystalsGained = 0;

  bool Succeeded() const { return resultType == InventorySellResultType::Success; }
  std::string_view Message() const;
};

/// A dropped book that was sold before it reached the bag.
struct SkillBookAutoSale {
  int trainingRate = 0;
  std::int64_t crystalsGained = 0;
};

}  // namespace Halvenor

/// Selling skill books and Desolate materials for crystals.
namespace Halvenor::InventorySellService {

/// Nothing for an item that cannot be sold.
std::optional<std::int64_t> TryGetUnitPrice(InventoryCategory category, std::string_view itemId);

/// Sells up to `quantity` from one slot.
InventorySellResult TrySellSlot(PlayerState& state, int slotIndex, std::int64_t quantity);

/// Sells one item from every slot that holds it.
InventorySellResult TrySellAllMatching(PlayerState& state, InventoryCategory category, std::string_view itemId);

/// Sells every book whose rate is below `threshold`. Books without a rate stay.
InventorySellResult TrySellSkillBooksBelowTrainingRate(PlayerState& state, int threshold);

/// Credits the price of a book that is about to be granted, when the player's settings say to sell it. The caller
/// grants the book only when there was no sale.
std::optional<SkillBookAutoSale> TryAutoSellGrantedSkillBook(PlayerState& state, std::string_view itemId,
                                                             std::int64_t quantity);

}  // namespace Halvenor::InventorySellService
