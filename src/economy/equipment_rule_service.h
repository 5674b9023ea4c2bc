#pragma once

#include <string>
#include <vector>

#include "catalog/equipment_config.h"
#include "state/player_state.h"

namespace Halvenor {

/// The price of a star or of the next set.
struct EquipmentCost {
  std::int64_t crystals = 0;
  /// In the order that the window lists them.
  std::vector<MaterialAmount> materials;
};

/// A place in the climb through the forty sets.
struct EquipmentSetId {
  EquipmentTier tier = EquipmentTier::Desolate;
  int setNumber = EquipmentConfig::kDefaultSetNumber;

  bool operator==(const EquipmentSetId&) const = default;
};

}  // namespace Halvenor

/// What equipment is called, what it gives and what it costs. Nothing here changes the player.
namespace Halvenor::EquipmentRuleService {

std::string_view GetSlotDisplayName(EquipmentSlot slot);

/// The name of one piece, as "山野行旅·剑". `set` may be null.
std::string GetEquipmentName(const EquipmentSetDefinition* set, EquipmentSlot slot);

/// The flat stats of one piece: each star goes an eleventh of the way from the previous set to this one, and the
/// compatibility multiplies the result. Nothing when `set` is null.
EquipmentStats CalculateSlotStats(const EquipmentConfig& config, const EquipmentSetDefinition* set, EquipmentSlot slot,
                                  int star, int compatibilityPercent);

/// The row of the player's set. The first set stands in for one that the table lacks; null when it lacks that too.
const EquipmentSetDefinition* GetWornSet(const PlayerState& state, const EquipmentConfig& config);

/// All seven pieces and the set's percents.
EquipmentStats CalculateEquipmentTotal(const PlayerState& state, const EquipmentConfig& config);

bool IsMaxEquipmentSet(EquipmentTier tier, int setNumber);

/// The last set is its own successor.
EquipmentSetId GetNextEquipmentSet(EquipmentTier tier, int setNumber);

/// The cost of raising one piece of that set to `targetStar`.
EquipmentCost BuildUpgradeCost(EquipmentTier tier, int setNumber, int targetStar);

/// The cost of leaving that set for the next.
EquipmentCost BuildAdvanceCost(EquipmentTier tier, int currentSetNumber);

}  // namespace Halvenor::EquipmentRuleService
