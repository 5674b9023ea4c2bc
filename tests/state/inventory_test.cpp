/*
 * Checks how Inventory spreads quantities over slots, and that it refuses an operation whole
 * instead of doing part of it. Expected values are written relative to the stack limit, and
 * refusals are proved by comparing the bag with an earlier copy.
 */
#include "state/inventory.h"

#include <gtest/gtest.h>

#include "support/sample_players.h"

namespace Halvenor {
namespace {

constexpr std::int64_t kStack = InventoryRuleService::kMaxStackAmount;
constexpr InventoryCategory kHerb = InventoryCategory::Herb;

/// The quantities of the first slots, 0 for an empty one.
std::vector<std::int64_t> Quantities(const Inventory& bag, int count) {
  std::vector<std::int64_t> quantities;
  for (int i = 0; i < count; ++i)
    quantities.push_back(bag.TryGetInventorySlot(i).value_or(InventorySlotView{}).quantity);
  return quantities;
}

TEST(Inventory, TopsUpFromTheFrontAndTakesFromTheBack) {
  Inventory bag;
  bag.TryAddInventoryItem(kHerb, "甲", 1);
  // Fills slot 1 and leaves slot 2 two short of full. Emptying slot 0 next opens a gap in front of
  // both stacks.
  bag.TryAddInventoryItem(kHerb, "乙", 2 * kStack - 2);
  bag.TryRemoveInventorySlotQuantity(0, 1);
  // Existing stacks come before empty slots: 2 of the 5 complete slot 2, and the other 3 go to the
  // gap at slot 0.
  EXPECT_TRUE(bag.TryAddInventoryItem(kHerb, "乙", 5));
  EXPECT_EQ(Quantities(bag, 4), (std::vector<std::int64_t>{3, kStack, kStack, 0}));

  // Taken from the back: slot 2 gives its whole stack and slot 1 the last 2, while slot 0 keeps
  // its 3.
  EXPECT_TRUE(bag.TryRemoveInventoryItem(kHerb, "乙", kStack + 2));
  EXPECT_EQ(Quantities(bag, 3), (std::vector<std::int64_t>{3, kStack - 2, 0}));
  EXPECT_EQ(bag.FreeSlotCount(), 998);
}

TEST(Inventory, ARefusalChangesNothing) {
  PlayerState state;
  Inventory& bag = state.inventory;
  bag.TryAddMaterial(EquipmentMaterialType::MortalJade, 3);
  FillBag(state, 1);
  const Inventory before = bag;
  EXPECT_FALSE(bag.TryAddInventoryItem(kHerb, "甲", kStack + 1));
  EXPECT_FALSE(bag.TryAddInventoryItem(InventoryCategory::Tool, "tool:Nothing", 1));
  EXPECT_FALSE(bag.TryRemoveInventorySlotQuantity(0, 4));
  EXPECT_FALSE(bag.TryRemoveInventorySlotQuantity(1000, 1));
  // Removal matches the id exactly, so the leading space makes it miss, although adding trims its
  // ids.
  EXPECT_FALSE(bag.TryRemoveInventoryItem(InventoryCategory::Material, " material:MortalJade", 1));
  // The jade alone could be paid. The missing second material has to be found before the first is
  // taken, or the bag would differ below.
  const MaterialAmount cost[] = {{EquipmentMaterialType::MortalJade, 3}, {DropMaterialType::EssenceSoul, 1}};
  EXPECT_FALSE(bag.TryRemoveMaterials(cost));
  EXPECT_EQ(bag, before);
}

TEST(Inventory, RewardsAreTestedForRoomTogether) {
  PlayerState state;
  FillBag(state, 1);
  const auto fits = [&](const std::vector<InventoryItemGrant>& grants) {
    return state.inventory.CanAddInventoryRewards(grants);
  };
  // The two 甲 grants share the one free slot, 灵草0 tops up a stack already in the bag, and a grant
  // of 0 is ignored even with an empty id.
  EXPECT_TRUE(fits({{kHerb, "甲", kStack - 1}, {kHerb, "甲", 1}, {kHerb, "灵草0", kStack - 1}, {kHerb, "", 0}}));
  EXPECT_FALSE(fits({{kHerb, "甲", kStack}, {kHerb, "甲", 1}}));
  EXPECT_FALSE(fits({{kHerb, "甲", 1}, {kHerb, "乙", 1}}));
  // Adding these two quantities as plain 64-bit integers would overflow, so the sum has to be
  // bounded before it is compared with the room.
  EXPECT_FALSE(fits({{kHerb, "甲", INT64_MAX}, {kHerb, "甲", INT64_MAX}}));
  EXPECT_FALSE(fits({{kHerb, "", 1}}));
}

TEST(Inventory, CanBeFilledAndEmptied) {
  Inventory bag;
  EXPECT_TRUE(bag.TryAddInventoryItem(kHerb, " 甲 ", Inventory::kCapacity * kStack));
  EXPECT_FALSE(bag.CanAddInventoryItem(kHerb, "甲", 1));
  EXPECT_TRUE(bag.TryRemoveInventoryItem(kHerb, "甲", Inventory::kCapacity * kStack));
  EXPECT_EQ(bag, Inventory{});
}

}  // namespace
}  // namespace Halvenor
