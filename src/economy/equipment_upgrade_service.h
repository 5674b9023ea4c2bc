#pragma once

#include <string>

#include "economy/equipment_rule_service.h"
#include "platform/random.h"

namespace Halvenor {

enum class EquipmentActionResultType {
  Success,
  MissingConfig,
  MaxStar,
  MaxSet,
  NotAllMaxStar,
  InsufficientCrystals,
  InsufficientMaterials,
  InsufficientEquipmentSoul,
  EquipmentSoulLocked,
};

/// Only a success changes the state.
struct EquipmentActionResult {
  EquipmentActionResultType resultType = EquipmentActionResultType::Success;
  std::string customMessage;

  bool Succeeded() const { return resultType == EquipmentActionResultType::Success; }

  /// The custom message, or else the fixed one of the result type.
  std::string Message() const;
};

}  // namespace Halvenor

/// What a player does with equipment.
namespace Halvenor::EquipmentUpgradeService {

/// Raises one piece by a star.
EquipmentActionResult TryUpgrade(PlayerState& state, const EquipmentConfig& config, EquipmentSlot slot);

/// Trades seven pieces at full stars for the next set at none.
EquipmentActionResult TryAdvance(PlayerState& state, const EquipmentConfig& config);

/// Spends an equipment soul on a new compatibility, which may be lower.
EquipmentActionResult TryRerollCompatibility(PlayerState& state, Random& random);

EquipmentActionResult TryUsePerfectCompatibilityItem(PlayerState& state);

}  // namespace Halvenor::EquipmentUpgradeService
