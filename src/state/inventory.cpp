/*
 * Stores stacks in a vector in which a slot of quantity 0 is a gap and the last slot is occupied;
 * occupiedCount_ counts the occupied slots and must change with them. Additions are checked by the
 * CanAdd methods, which compare the amount with free slots and room in stacks, and then carried
 * out by Store. Removals check the quantity held, reduce slots through Take and finish with
 * DropEmptyTail. Ids are trimmed before they reach the private helpers.
 */
#include "state/inventory.h"

#include <map>

#include "base/arithmetic.h"
#include "base/lookup.h"
#include "base/text.h"

namespace Halvenor {
namespace {

using InventoryRuleService::IsValidItem;
using InventoryRuleService::kMaxStackAmount;

/// Stored ids are trimmed, and so is every id before it is compared with them.
bool Holds(const InventoryItemGrant& slot, InventoryCategory category, std::string_view trimmedId) {
  // The quantity test keeps a gap, whose other fields are reset, from passing for a stack.
  return slot.category == category && slot.quantity > 0 && slot.itemId == trimmedId;
}

}  // namespace

std::optional<InventorySlotView> Inventory::TryGetInventorySlot(int index) const {
  const InventoryItemGrant* slot = RowAt(slots_, index);
  if (slot == nullptr || slot->quantity == 0) return std::nullopt;
  return InventorySlotView{.index = index,
                           .category = slot->category,
                           .itemId = slot->itemId,
                           .quantity = slot->quantity,
                           .displayName = InventoryRuleService::GetItemDisplayName(slot->category, slot->itemId)};
}

std::vector<InventorySlotView> Inventory::OccupiedSlots() const {
  std::vector<InventorySlotView> views;
  for (int index = 0; index < std::ssize(slots_); ++index) {
    if (auto view = TryGetInventorySlot(index)) views.push_back(std::move(*view));
  }
  return views;
}

std::vector<InventoryItemGrant> Inventory::Stacks() const {
  std::vector<InventoryItemGrant> stacks = slots_;
  std::erase_if(stacks, [](const InventoryItemGrant& slot) { return slot.quantity == 0; });
  return stacks;
}

int Inventory::FreeSlotCount() const { return kCapacity - occupiedCount_; }

std::int64_t Inventory::GetInventoryItemQuantity(InventoryCategory category, std::string_view itemId) const {
  const std::string_view id = Trim(itemId);
  // An id with blanks around it counts only if the rules accept it in that form; one without skips
  // the check and is simply searched for.
  if (id.size() != itemId.size() && !IsValidItem(category, itemId)) return 0;
  std::int64_t total = 0;
  for (const InventoryItemGrant& slot : slots_) {
    if (Holds(slot, category, id)) total += slot.quantity;
  }
  return total;
}

std::int64_t Inventory::GetMaterial(Material material) const {
  return GetInventoryItemQuantity(InventoryCategory::Material, material.ItemId());
}

bool Inventory::CanAddInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount) const {
  if (amount <= 0) return true;
  if (!IsValidItem(category, itemId)) return false;
  const std::int64_t roomInFreeSlots = FreeSlotCount() * kMaxStackAmount;
  // The stacks are searched only for what the free slots cannot take.
  return amount <= roomInFreeSlots || amount - roomInFreeSlots <= RoomInStacks(category, Trim(itemId));
}

bool Inventory::CanAddInventoryRewards(std::span<const InventoryItemGrant> rewards) const {
  std::map<std::pair<InventoryCategory, std::string_view>, std::int64_t> merged;
  for (const InventoryItemGrant& reward : rewards) {
    if (reward.quantity <= 0) continue;
    if (!IsValidItem(reward.category, reward.itemId)) return false;
    // Grants of the same item are summed first; judged one by one, each would claim the same room
    // in a stack.
    std::int64_t& amount = merged[{reward.category, Trim(reward.itemId)}];
    amount = AddCapped(amount, reward.quantity);
  }

  std::int64_t slotsNeeded = 0;
  for (const auto& [item, amount] : merged) {
    const std::int64_t outstanding = amount - RoomInStacks(item.first, item.second);
    // Rounds up to whole slots: an excess of exactly kMaxStackAmount needs one slot, one more
    // needs two.
    if (outstanding > 0) slotsNeeded += (outstanding - 1) / kMaxStackAmount + 1;
  }
  return slotsNeeded <= FreeSlotCount();
}

bool Inventory::CanAddMaterialRewards(std::span<const MaterialAmount> rewards) const {
  std::vector<InventoryItemGrant> grants;
  for (const auto& [material, amount] : rewards) {
    grants.push_back(
        {.category = InventoryCategory::Material, .itemId = std::string(material.ItemId()), .quantity = amount});
  }
  return CanAddInventoryRewards(grants);
}

bool Inventory::TryAddInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount) {
  if (!CanAddInventoryItem(category, itemId, amount)) return false;
  Store(category, Trim(itemId), amount);
  return true;
}

bool Inventory::TryAddMaterial(Material material, std::int64_t amount) {
  return TryAddInventoryItem(InventoryCategory::Material, material.ItemId(), amount);
}

void Inventory::AddWhatFits(InventoryCategory category, std::string_view itemId, std::int64_t amount) {
  // What Store cannot place is lost, and the caller is not told.
  if (IsValidItem(category, itemId)) Store(category, Trim(itemId), amount);
}

bool Inventory::TryRemoveInventoryItem(InventoryCategory category, std::string_view itemId, std::int64_t amount) {
  if (GetInventoryItemQuantity(category, itemId) < amount) return false;
  const std::string_view id = Trim(itemId);
  // The loop needs no end test, because the check above guarantees that the matching stacks hold
  // at least the amount.
  for (auto slot = slots_.rbegin(); amount > 0; ++slot) {
    if (!Holds(*slot, category, id)) continue;
    const std::int64_t taken = std::min(slot->quantity, amount);
    Take(*slot, taken);
    amount -= taken;
  }
  // Trimming waits until the loop is over, since shrinking the vector could invalidate the reverse
  // iterator.
  DropEmptyTail();
  return true;
}

bool Inventory::TryRemoveInventorySlotQuantity(int index, std::int64_t amount) {
  if (amount <= 0) return true;
  InventoryItemGrant* slot = RowAt(slots_, index);
  if (slot == nullptr || slot->quantity < amount) return false;
  Take(*slot, amount);
  DropEmptyTail();
  return true;
}

bool Inventory::TryRemoveMaterials(std::span<const MaterialAmount> cost) {
  // Each line is compared with the full holding, so the cost must not repeat a material: with 5
  // held, two lines of 3 would both pass.
  const auto held = [this](const MaterialAmount& line) { return GetMaterial(line.material) >= line.amount; };
  if (!std::ranges::all_of(cost, held)) return false;
  for (const auto& [material, amount] : cost) {
    TryRemoveInventoryItem(InventoryCategory::Material, material.ItemId(), amount);
  }
  return true;
}

std::int64_t Inventory::RoomInStacks(InventoryCategory category, std::string_view trimmedId) const {
  std::int64_t room = 0;
  for (const InventoryItemGrant& slot : slots_) {
    if (Holds(slot, category, trimmedId)) room += kMaxStackAmount - slot.quantity;
  }
  return room;
}

void Inventory::Store(InventoryCategory category, std::string_view trimmedId, std::int64_t amount) {
  const auto fill = [&amount](InventoryItemGrant& slot) {
    const std::int64_t added = std::min(kMaxStackAmount - slot.quantity, amount);
    slot.quantity += added;
    amount -= added;
  };
  // Stacks are topped up before a slot is opened, as the room counted by the CanAdd methods
  // assumes.
  for (auto slot = slots_.begin(); amount > 0 && slot != slots_.end(); ++slot) {
    if (Holds(*slot, category, trimmedId)) fill(*slot);
  }
  for (; amount > 0 && FreeSlotCount() > 0; ++occupiedCount_) {
    // Fewer occupied slots than stored ones means that a gap exists, so the lookup has one to
    // find: 3 stored and 2 occupied reuse a gap, 3 and 3 append.
    const bool hasGap = occupiedCount_ < std::ssize(slots_);
    InventoryItemGrant& slot = hasGap ? *FindRow(slots_, &InventoryItemGrant::quantity, 0) : slots_.emplace_back();
    slot = {.category = category, .itemId = std::string(trimmedId)};
    fill(slot);
  }
}

void Inventory::Take(InventoryItemGrant& slot, std::int64_t amount) {
  slot.quantity -= amount;
  if (slot.quantity > 0) return;
  // Resets the slot in place instead of erasing it, so that later stacks keep their indices.
  slot = {};
  --occupiedCount_;
}

// Restores the rule that the last stored slot is occupied. Equality compares the vectors, so a
// leftover empty tail would make equal bags differ.
void Inventory::DropEmptyTail() {
  while (!slots_.empty() && slots_.back().quantity == 0) slots_.pop_back();
}

}  // namespace Halvenor
