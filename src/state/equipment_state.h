#pragma once

#include "base/clamped.h"
#include "catalog/equipment_config.h"

namespace Halvenor {

/// The set that the player wears, its stars and its soul.
struct EquipmentState {
  using Star = Clamped<int, 0, EquipmentConfig::kMaxStar>;

  EquipmentTier tier = EquipmentTier::Desolate;
  Clamped<int, EquipmentConfig::kMinSetNumber, EquipmentConfig::kMaxSetNumber> setNumber =
      EquipmentConfig::kDefaultSetNumber;
  EnumArray<EquipmentSlot, Star, kEquipmentSlots.size()> stars;
  Percent<> compatibilityRate;
  Amount soulRerollCount;

  /// The row of the set worn, or null when the table lacks it.
  const EquipmentSetDefinition* CurrentSet(const EquipmentConfig& config) const {
    return config.GetSet(tier, setNumber);
  }

  bool AreAllEquipmentSlotsMaxStar() const {
    return std::ranges::all_of(stars, [](int star) { return star == EquipmentConfig::kMaxStar; });
  }

  bool operator==(const EquipmentState&) const = default;
};

}  // namespace Halvenor
