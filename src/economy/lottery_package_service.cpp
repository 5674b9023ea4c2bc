/*
 * Opens packages from the bag and pays out what they hold. A table maps each item to a kind of
 * contents and an amount, and the kind decides whether a currency field is raised, materials are
 * shared evenly or materials are drawn at random. Using a package works out the full reward first,
 * then checks for room, takes the packages from their slot and only then grants, so a refusal at
 * any step leaves the player's state as it was.
 */
#include "economy/lottery_package_service.h"

#include "base/number_format.h"
#include "base/text.h"
#include "economy/material_grant.h"
#include "economy/rolls.h"

namespace Halvenor::LotteryPackageService {
namespace {

/// One kind of thing that packages hold: a currency, materials shared evenly, or else Primordial materials at random.
struct Contents {
  /// The description is `lead`, the amount and `unit`.
  std::string_view lead;
  std::string_view unit;
  // Looked at before `evenMaterials`; when neither is set, the contents are random Primordial
  // materials.
  Amount PlayerState::* currency = nullptr;
  std::span<const EquipmentMaterialType> evenMaterials;
};

constexpr Contents kCrystals{.lead = "使用后获得", .unit = "晶石", .currency = &PlayerState::crystals};
constexpr Contents kCultivation{.lead = "使用后获得", .unit = "修为", .currency = &PlayerState::cultivation};
// Picks the materials by position, as `kAdvanceMaterials` does from the other end, so reordering
// or extending `kEquipmentMaterialTypes` changes what these packages give.
constexpr Contents kUpgradeMaterials{.lead = "使用后在所有升星材料中获得总计",
                                     .unit = "个材料",
                                     .evenMaterials = std::span(kEquipmentMaterialTypes).first(12)};
constexpr Contents kAdvanceMaterials{.lead = "使用后在所有进升材料中获得总计",
                                     .unit = "个材料",
                                     .evenMaterials = std::span(kEquipmentMaterialTypes).last(4)};
constexpr Contents kPrimordialMaterials{.lead = "使用后在九种远古升星材料中随机获得总计", .unit = "个材料"};

struct Package {
  std::string_view itemId;
  Contents contents;
  std::int64_t amount;
};

constexpr auto kPackages = std::to_array<Package>({
    {kCrystalPackageItemId, kCrystals, 50'000'000},
    {kLowCultivationPackageItemId, kCultivation, 5'000'000},
    {kMediumCultivationPackageItemId, kCultivation, 20'000'000},
    {kHighCultivationPackageItemId, kCultivation, 55'000'000},
    {kMassiveCultivationPackageItemId, kCultivation, 100'000'000},
    {kUpgradePackageItemId, kUpgradeMaterials, 20'000},
    {kAncientPackageItemId, kUpgradeMaterials, 20'000},
    {kAdvancePackageItemId, kAdvanceMaterials, 5'000},
    {kLowPrimordialUpgradePackageItemId, kPrimordialMaterials, 5'000'000},
    {kMediumPrimordialUpgradePackageItemId, kPrimordialMaterials, 10'000'000},
    {kHighPrimordialUpgradePackageItemId, kPrimordialMaterials, 50'000'000},
});

const Package* FindPackage(std::string_view itemId) { return FindRow(kPackages, &Package::itemId, itemId); }

// A currency package yields an empty list, which lets the caller run the same room check for every
// kind.
std::vector<MaterialAmount> BuildMaterialRewards(const Contents& contents, std::int64_t total, Random& random) {
  if (contents.currency != nullptr) return {};
  if (contents.evenMaterials.empty()) return SplitRandomly(random, kPrimordialUpgradeMaterials, total);

  const std::int64_t count = std::ssize(contents.evenMaterials);
  std::vector<MaterialAmount> rewards;
  for (const EquipmentMaterialType type : contents.evenMaterials) {
    // `rewards` still lacks the current entry here, so its size is the entry's index, and the
    // first `total % count` types get one more. 20,000 over 12 types is 1,666 with 8 left over:
    // eight get 1,667 and four get 1,666, which adds up exactly.
    rewards.push_back({.material = type, .amount = total / count + (std::ssize(rewards) < total % count ? 1 : 0)});
  }
  return rewards;
}

/// A view may be older than the bag, and must not use up whatever has taken its slot since.
bool TryTakeFromSlot(Inventory& inventory, const InventorySlotView& slot, std::int64_t count) {
  // Category and item are compared with the slot as it is now, and a mismatch or an empty slot
  // takes nothing.
  const auto current = inventory.TryGetInventorySlot(slot.index);
  return current && current->category == slot.category && current->itemId == slot.itemId &&
         inventory.TryRemoveInventorySlotQuantity(slot.index, count);
}

}  // namespace

bool IsLotteryPackage(std::string_view itemId) { return FindPackage(itemId) != nullptr; }

ActionResult TryUse(PlayerState& state, const InventorySlotView& slot, std::int64_t quantity, Random& random) {
  const Package* package = FindPackage(slot.itemId);
  if (slot.category != InventoryCategory::Tool || package == nullptr) return ActionResult::Fail("该物品暂时不能使用");

  const Contents& contents = package->contents;
  const std::int64_t count = slot.LimitQuantity(quantity);
  const std::int64_t total = MultiplyCapped(package->amount, count);
  // Drawn once and kept, so the room check and the grant see the same random split. Drawing again
  // later could grant materials that were never checked.
  const std::vector<MaterialAmount> materials = BuildMaterialRewards(contents, total, random);
  // Room is measured while the packages are still in the bag, so a slot they are about to free
  // does not count.
  if (!state.inventory.CanAddMaterialRewards(materials)) return ActionResult::Fail("背包空间不足");
  if (!TryTakeFromSlot(state.inventory, slot, count)) return ActionResult::Fail("道具不足");

  if (contents.currency == nullptr) {
    GrantMaterials(state.inventory, materials);
    return ActionResult::Ok("使用成功");
  }
  // `total` covers all the packages used: three crystal packages add 3 × 50,000,000 = 150,000,000.
  state.*contents.currency += total;
  return ActionResult::Ok(Concat("获得", contents.unit, ' ', FormatNumber(total)));
}

std::string BuildPackageDescription(std::string_view itemId) {
  const Package* package = FindPackage(itemId);
  if (package == nullptr) return {};
  // States the amount for a single package, however many the player holds.
  return Concat(InventoryRuleService::GetItemDisplayName(InventoryCategory::Tool, itemId), '\n', package->contents.lead,
                ' ', FormatNumber(package->amount), ' ', package->contents.unit, "。");
}

}  // namespace Halvenor::LotteryPackageService
