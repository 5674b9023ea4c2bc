/*
 * Finds equipment sets by tier and number, and turns stored numbers into tiers and tiers into
 * names.
 */
#include "catalog/equipment_config.h"

#include "base/lookup.h"

namespace Halvenor {

const EquipmentSetDefinition* EquipmentConfig::GetSet(EquipmentTier tier, int setNumber) const {
  const auto key = [](const EquipmentSetDefinition& set) { return std::pair{set.tier, set.setNumber}; };
  return FindRow(sets, key, std::pair{tier, setNumber});
}

// Any positive number counts as Primordial, while zero and negative ones fall back to Desolate.
EquipmentTier EquipmentConfig::NormalizeTier(int value) {
  return value > 0 ? EquipmentTier::Primordial : EquipmentTier::Desolate;
}

std::string_view EquipmentConfig::GetTierDisplayName(EquipmentTier tier) {
  return tier == EquipmentTier::Primordial ? "远古" : "荒古";
}

}  // namespace Halvenor
