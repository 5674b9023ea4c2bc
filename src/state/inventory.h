#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/inventory_rule_service.h"

namespace Halvenor {

/// 1000 slots of one stack each. A stack keeps its slot; adding tops up stacks from the front and then opens the lowest
/// free slots, and removing takes from the back. Every `Try` does all or nothing, and an amount of 0 or less succeeds.
class Inventory {
 public:
  static constexpr int kCapacity = InventoryRuleService::kMaxInventorySlots;

  std::optional<InventorySlotView> TryGetInventorySlot(int index) const;

  /// The occupied slots, in order.
  std::vector<InventorySlotView> OccupiedSlots() const;

  /// The same without their indices and names, as a save stores them.
  std::vector<InventoryItemGrant> Stacks() const;

  int FreeSlotCount() const;
  std::int64_t GetInventoryItemQuantity(InventoryCategory category, std::string_view itemId) const;
  std::int64_t GetMaterial(Material material) const;

  bool CanAddInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount) const;
  bool CanAddInventoryRewards(std::span<const InventoryItemGrant> rewards) const;
  bool CanAddMaterialRewards(std::span<const MaterialAmount> rewards) const;

  bool TryAddInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount);
  bool TryAddMaterial(Material material, std::int64_t amount);

  /// Adds as much of a valid item as there is room for.
  void AddWhatFits(InventoryCategory category, std::string_view itemId, std::int64_t amount);

  bool TryRemoveInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount);
  bool TryRemoveInventorySlotQuantity(int index, std::int64_t amount);

  /// Uses up one of a tool.
  bool TryRemoveTool(std::string_view itemId) { return TryRemoveInventoryItem(InventoryCategory::Tool, itemId, 1); }

  /// Pays a cost that names each material once.
  bool TryRemoveMaterials(std::span<const MaterialAmount> cost);

  bool operator==(const Inventory&) const = default;

 private:
  std::int64_t RoomInStacks(InventoryCategory category, std::string_view trimmedId) const;
  void Store(InventoryCategory category, std::string_view trimmedId, std::int64_t amount);
  void Take(InventoryItemGrant& slot, std::int64_t amount);
  void DropEmptyTail();

  /// The slots up to the last occupied one, so that a nearly empty bag is cheap to search and to copy.
  std::vector<InventoryItemGrant> slots_;
  int occupiedCount_ = 0;
};

}  // namespace Halvenor
