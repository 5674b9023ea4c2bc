/*
 * Turns items in the bag into crystals. A sale looks up a unit price, settles how many items are
 * really there, removes them and then passes that number to one shared helper, which adds the
 * crystals and builds the result. Refusals return before anything is removed. The automatic sale
 * of a granted book is the exception to this path: it only credits crystals, because the book is
 * not in the bag yet.
 */
#include "economy/inventory_sell_service.h"

#include "base/text.h"

namespace Halvenor {

std::string_view InventorySellResult::Message() const {
  // Indexed by the enum, so the texts must stay in the order of `InventorySellResultType`.
  constexpr EnumArray<InventorySellResultType, std::string_view, 6> kMessages{
      {"出售成功", "请选择物品", "物品不存在", "该物品不可出售", "出售数量错误", "没有符合条件的功法书"}};
  return kMessages[resultType];
}

namespace InventorySellService {
namespace {

using enum InventorySellResultType;

constexpr std::int64_t kSkillBookPrice = 10'000;

/// The price of the material types after the previous band's, up to `last`.
struct PriceBand {
  EquipmentMaterialType last;
  std::int64_t price;
};

// Bands must follow the enum's order, and the last must reach the highest type that can be looked
// up, since the search result is dereferenced without an end check. The type just after
// `AmplificationOre` falls in the second band and costs 6,000.
constexpr auto kMaterialPrices = std::to_array<PriceBand>({
    {.last = EquipmentMaterialType::AmplificationOre, .price = 10'000},
    {.last = EquipmentMaterialType::FieldSoilEssence, .price = 6'000},
    {.last = EquipmentMaterialType::ForestWoodSpirit, .price = 7'500},
    {.last = EquipmentMaterialType::AncientJade, .price = 9'000},
    {.last = EquipmentMaterialType::AncientFireSource, .price = 50'000},
});

/// The rate of a skill book that has one below `threshold`.
std::optional<int> RateBelow(std::string_view itemId, int threshold) {
  const auto book = InventoryRuleService::TryGetSkillBookInfo(itemId);
  // A rate of 0 means the book has none. The limit itself is excluded: with a threshold of 60, a
  // rate of 59 matches and 60 does not.
  if (!book || book->trainingRate == 0 || book->trainingRate >= threshold) return std::nullopt;
  return book->trainingRate;
}

InventorySellResult Credit(PlayerState& state, std::int64_t quantity, std::int64_t unitPrice) {
  const std::int64_t gain = MultiplyCapped(quantity, unitPrice);
  state.crystals += gain;
  return {.resultType = Success, .quantity = quantity, .crystalsGained = gain};
}

}  // namespace

std::optional<std::int64_t> TryGetUnitPrice(InventoryCategory category, std::string_view itemId) {
  if (category == InventoryCategory::Tool && InventoryRuleService::TryGetSkillBookInfo(itemId)) return kSkillBookPrice;
  const auto type = InventoryRuleService::TryGetMaterialType(itemId);
  if (category != InventoryCategory::Material || !type) return std::nullopt;
  // Finds the first band whose `last` is not before the type, so a type equal to `last` still
  // belongs to that band.
  return std::ranges::lower_bound(kMaterialPrices, *type, {}, &PriceBand::last)->price;
}

InventorySellResult TrySellSlot(PlayerState& state, int slotIndex, std::int64_t quantity) {
  if (slotIndex < 0) return {.resultType = NoSelection};
  const auto slot = state.inventory.TryGetInventorySlot(slotIndex);
  if (!slot) return {.resultType = ItemNotFound};
  const auto price = TryGetUnitPrice(slot->category, slot->itemId);
  if (!price) return {.resultType = NotSellable};
  if (quantity <= 0) return {.resultType = InvalidAmount};

  // Payment follows the limited number, not the request: asking for 50 from a slot of 20 sells and
  // credits 20.
  const std::int64_t sold = slot->LimitQuantity(quantity);
  state.inventory.TryRemoveInventorySlotQuantity(slotIndex, sold);
  return Credit(state, sold, *price);
}

InventorySellResult TrySellAllMatching(PlayerState& state, InventoryCategory category, std::string_view itemId) {
  if (IsBlank(itemId)) return {.resultType = NoSelection};
  const auto price = TryGetUnitPrice(category, itemId);
  if (!price) return {.resultType = NotSellable};
  // Counted before the removal, because the same number is then both removed and paid for.
  const std::int64_t held = state.inventory.GetInventoryItemQuantity(category, itemId);
  if (held == 0) return {.resultType = ItemNotFound};

  state.inventory.TryRemoveInventoryItem(category, itemId, held);
  return Credit(state, held, *price);
}

InventorySellResult TrySellSkillBooksBelowTrainingRate(PlayerState& state, int threshold) {
  if (threshold < 1 || threshold > kPerfectRate) return {.resultType = InvalidAmount};
  std::int64_t sold = 0;
  for (const InventorySlotView& slot : state.inventory.OccupiedSlots()) {
    if (slot.category != InventoryCategory::Tool || !RateBelow(slot.itemId, threshold)) continue;
    // Slots are emptied by index while the loop runs, so this relies on the remaining views
    // keeping valid indexes.
    state.inventory.TryRemoveInventorySlotQuantity(slot.index, slot.quantity);
    sold += slot.quantity;
  }
  if (sold == 0) return {.resultType = NoMatchingSkillBooks};
  // Paid once for the whole sum: slots of 3 and 2 books give 5 × 10,000 = 50,000 crystals.
  return Credit(state, sold, kSkillBookPrice);
}

std::optional<SkillBookAutoSale> TryAutoSellGrantedSkillBook(PlayerState& state, std::string_view itemId,
                                                             std::int64_t quantity) {
  if (quantity <= 0 || !state.skills.AutoSellSkillBooksEnabled()) return std::nullopt;
  const auto rate = RateBelow(itemId, state.skills.AutoSellSkillBookTrainingRateThreshold());
  if (!rate) return std::nullopt;
  // The call to `Credit` is what adds the crystals, so building this result completes the sale.
  return SkillBookAutoSale{.trainingRate = *rate,
                           .crystalsGained = Credit(state, quantity, kSkillBookPrice).crystalsGained};
}

}  // namespace InventorySellService
}  // namespace Halvenor
