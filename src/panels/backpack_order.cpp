/*
 * Builds the list that a backpack tab shows. ListBackpackTab takes the occupied slots, drops the
 * other categories and, for tools alone, sorts them by a key from the table or from the fallback
 * for ids that it does not list.
 */
#include "panels/backpack_order.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/lookup.h"

namespace Halvenor {
namespace {

struct ToolOrder {
  std::string_view itemId;
  int key;
};

// Lower keys come first. The keys 400 and 410 each stand for two items, whose stacks are therefore
// ordered together by display name.
constexpr auto kToolOrder = std::to_array<ToolOrder>({
    {kLotteryTicketItemId, 0},
    {kBookSpiritItemId, 100},
    {kBookSpirit100PercentItemId, 120},
    {kEquipmentSoulItemId, 200},
    {kEquipmentSoul100PercentItemId, 220},
    {kCaveSpiritItemId, 300},
    {kCaveSpirit100PercentItemId, 320},
    {kFairyPetStage6TokenItemId, 400},
    {kLowCultivationPackageItemId, 400},
    {kFairyPetStage7TokenItemId, 410},
    {kMediumCultivationPackageItemId, 410},
    {kHighCultivationPackageItemId, 420},
    {kMassiveCultivationPackageItemId, 430},
    {kCultivationBoost10xCardItemId, 440},
    {kCultivationBoost30xCardItemId, 450},
    {kCultivationBoost50xCardItemId, 460},
    {kCultivationBoost100xCardItemId, 470},
    {kUpgradePackageItemId, 500},
    {kAncientPackageItemId, 510},
    {kAdvancePackageItemId, 600},
    {kLowPrimordialUpgradePackageItemId, 610},
    {kMediumPrimordialUpgradePackageItemId, 620},
    {kHighPrimordialUpgradePackageItemId, 630},
    {kCrystalPackageItemId, 700},
});
// Both fallback keys must stay above the highest in the table, 700, so that unlisted tools follow
// the listed ones and skill books come last.
constexpr int kOtherToolKey = 8000;
constexpr int kSkillBookKey = 9000;

int GetToolSortKey(std::string_view itemId) {
  if (const ToolOrder* row = FindRow(kToolOrder, &ToolOrder::itemId, itemId)) return row->key;
  return InventoryRuleService::TryGetSkillBookInfo(itemId) ? kSkillBookKey : kOtherToolKey;
}

void SortTools(std::vector<InventorySlotView>& tools) {
  // Finding a key parses the id, which is too slow to do for every comparison in a full bag.
  std::vector<int> keys(Inventory::kCapacity);
  // Keys are stored by inventory index and not by position in `tools`, so they still match while
  // the sort moves the elements. This needs each index to be from 0 to below kCapacity.
  const auto keyOf = [&keys](const InventorySlotView& tool) -> int& {
    return keys[static_cast<std::size_t>(tool.index)];
  };
  for (const InventorySlotView& tool : tools) keyOf(tool) = GetToolSortKey(tool.itemId);
  // The slot index settles equal keys and names, because this sort is not stable and could
  // otherwise swap equal stacks between refreshes.
  std::ranges::sort(tools, {},
                    [&](const InventorySlotView& tool) { return std::tie(keyOf(tool), tool.displayName, tool.index); });
}

}  // namespace

std::vector<InventorySlotView> ListBackpackTab(const Inventory& inventory, InventoryCategory category) {
  std::vector<InventorySlotView> slots = inventory.OccupiedSlots();
  std::erase_if(slots, [category](const InventorySlotView& slot) { return slot.category != category; });
  if (category == InventoryCategory::Tool) SortTools(slots);
  return slots;
}

}  // namespace Halvenor
