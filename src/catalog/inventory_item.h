#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace Halvenor {

/// Saves and the server store the numbers.
enum class InventoryCategory { Tool, Material, Herb };

/// An amount of one item to give, or to test for room.
struct InventoryItemGrant {
  InventoryCategory category = InventoryCategory::Tool;
  std::string itemId;
  std::int64_t quantity = 0;

  bool operator==(const InventoryItemGrant&) const = default;
};

/// A copy of one inventory slot, handed to windows and back in their events. A default view is unoccupied.
struct InventorySlotView {
  int index = 0;
  InventoryCategory category = InventoryCategory::Tool;
  std::string itemId;
  std::int64_t quantity = 0;
  std::string displayName;

  bool IsOccupied() const { return quantity > 0 && !itemId.empty(); }

  /// How many of the slot's items a request for `wanted` uses: at least one, at most all.
  std::int64_t LimitQuantity(std::int64_t wanted) const {
    return std::max<std::int64_t>(1, std::min(quantity, wanted));
  }
};

}  // namespace Halvenor
