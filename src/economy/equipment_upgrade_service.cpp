/*
 * Carries out what the player does to worn equipment. Each action checks first whether it is
 * allowed, then pays, and changes the equipment last, so a refusal leaves the state as it was.
 * Prices and the next set come from the rule service; stars and sets are paid in crystals and
 * materials, while compatibility is paid with a single item. The result type says why an action
 * failed.
 */
#include "economy/equipment_upgrade_service.h"

#include "base/text.h"

namespace Halvenor {

std::string EquipmentActionResult::Message() const {
  // Looked up by result type, so the texts must follow the order of the enum, and the count must
  // grow with it.
  constexpr EnumArray<EquipmentActionResultType, std::string_view, 9> kMessages{
      {"成功", "装备配置缺失", "已满星", "已达最高套装", "需七件装备全部10星", "晶石不足", "材料不足", "器魂不足",
       "契合度已锁定"}};
  return OrDefault(customMessage, kMessages[resultType]);
}

namespace EquipmentUpgradeService {
namespace {

using enum EquipmentActionResultType;

/// Pays all of `cost` or nothing.
EquipmentActionResult TryPayEquipmentCost(PlayerState& state, const EquipmentCost& cost, std::string successMessage) {
  if (state.crystals < cost.crystals) return {.resultType = InsufficientCrystals};
  // Removing the materials is the last step that can fail. The crystals are taken after it, so
  // they never have to be given back.
  if (!state.inventory.TryRemoveMaterials(cost.materials)) return {.resultType = InsufficientMaterials};
  state.crystals -= cost.crystals;
  return {.resultType = Success, .customMessage = std::move(successMessage)};
}

EquipmentActionResult SetCompatibility(EquipmentState& equipment, int rate) {
  equipment.compatibilityRate = rate;
  return {.resultType = Success, .customMessage = Concat("契合度 ", rate, "%")};
}

}  // namespace

EquipmentActionResult TryUpgrade(PlayerState& state, const EquipmentConfig& config, EquipmentSlot slot) {
  EquipmentState& equipment = state.equipment;
  // A set that the table lacks cannot be upgraded, even though the stats then fall back on the
  // default set.
  if (equipment.CurrentSet(config) == nullptr) return {.resultType = MissingConfig};
  if (equipment.stars[slot] == EquipmentConfig::kMaxStar) return {.resultType = MaxStar};

  // The price is that of the star being bought, not of the one already held.
  const auto cost =
      EquipmentRuleService::BuildUpgradeCost(equipment.tier, equipment.setNumber, equipment.stars[slot] + 1);
  EquipmentActionResult result = TryPayEquipmentCost(state, cost, "升星成功");
  if (result.Succeeded()) equipment.stars[slot] += 1;
  return result;
}

EquipmentActionResult TryAdvance(PlayerState& state, const EquipmentConfig& config) {
  EquipmentState& equipment = state.equipment;
  if (equipment.CurrentSet(config) == nullptr) return {.resultType = MissingConfig};
  // The last set is its own successor, so without this check the player would pay to lose all
  // stars and stay in the same set.
  if (EquipmentRuleService::IsMaxEquipmentSet(equipment.tier, equipment.setNumber)) return {.resultType = MaxSet};
  if (!equipment.AreAllEquipmentSlotsMaxStar()) return {.resultType = NotAllMaxStar};

  const auto cost = EquipmentRuleService::BuildAdvanceCost(equipment.tier, equipment.setNumber);
  EquipmentActionResult result = TryPayEquipmentCost(state, cost, "进升成功");
  if (result.Succeeded()) {
    // The successor is worked out from tier and number together before either is overwritten.
    // Compatibility and its reroll count carry over to the new set.
    const EquipmentSetId next = EquipmentRuleService::GetNextEquipmentSet(equipment.tier, equipment.setNumber);
    equipment.tier = next.tier;
    equipment.setNumber = next.setNumber;
    equipment.stars = {};
  }
  return result;
}

EquipmentActionResult TryRerollCompatibility(PlayerState& state, Random& random) {
  // Checked before the item is taken, so perfect compatibility neither costs a soul nor gets
  // rolled away.
  if (state.equipment.compatibilityRate == kPerfectRate) return {.resultType = EquipmentSoulLocked};
  if (!state.inventory.TryRemoveTool(kEquipmentSoulItemId)) return {.resultType = InsufficientEquipmentSoul};

  // The roll gets the number of earlier rerolls, without this one.
  const int rate = SkillRuleService::RollGatedPerfectRate(random, state.equipment.soulRerollCount);
  state.equipment.soulRerollCount += 1;
  return SetCompatibility(state.equipment, rate);
}

EquipmentActionResult TryUsePerfectCompatibilityItem(PlayerState& state) {
  if (state.equipment.compatibilityRate == kPerfectRate) return {.resultType = EquipmentSoulLocked};
  if (!state.inventory.TryRemoveTool(kEquipmentSoul100PercentItemId)) {
    // Both items share one result type, so the custom text tells which of them is missing.
    return {.resultType = InsufficientEquipmentSoul, .customMessage = "器魂100%不足"};
  }
  return SetCompatibility(state.equipment, kPerfectRate);
}

}  // namespace EquipmentUpgradeService
}  // namespace Halvenor
