#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum_array.h"
#include "catalog/equipment_stats.h"

namespace Halvenor {

enum class EquipmentTier { Desolate, Primordial };

enum class EquipmentSlot { Weapon, Necklace, Ring, Shield, Helmet, Bracer, Cloak };

inline constexpr auto kEquipmentSlots = Enumerators<EquipmentSlot, 7>();

/// One row of the equipment table.
struct EquipmentSetDefinition {
  EquipmentTier tier = EquipmentTier::Desolate;
  int setNumber = 0;
  std::string setName;
  /// The flat stats of all seven pieces at full stars, and the percents that the set gives once.
  EquipmentStats stats;

  static void Fields(auto& self, auto&& field) {
    field("tier", self.tier);
    field("setNumber", self.setNumber);
    field("setName", self.setName);
    field("life", self.stats.life);
    field("physicalAttack", self.stats.physicalAttack);
    field("physicalDefense", self.stats.physicalDefense);
    field("magicAttack", self.stats.magicAttack);
    field("magicDefense", self.stats.magicDefense);
    CombatPercents::Fields(self.stats.percents, field);
  }
};

/// The equipment sets, climbed from Desolate 20 down to 1 and then from Primordial 20 down to 1.
struct EquipmentConfig {
  static constexpr int kMinSetNumber = 1;
  static constexpr int kMaxSetNumber = 20;
  static constexpr int kDefaultSetNumber = 20;
  static constexpr int kMaxStar = 10;
  static constexpr int kSetCount = 2 * kMaxSetNumber;

  std::vector<EquipmentSetDefinition> sets;

  /// The first row of that set, or null.
  const EquipmentSetDefinition* GetSet(EquipmentTier tier, int setNumber) const;
  const EquipmentSetDefinition* GetDefaultSet() const { return GetSet(EquipmentTier::Desolate, kDefaultSetNumber); }

  static EquipmentTier NormalizeTier(int value);
  static std::string_view GetTierDisplayName(EquipmentTier tier);
};

}  // namespace Halvenor
