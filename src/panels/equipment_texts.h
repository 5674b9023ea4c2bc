#pragma once

#include <string>

#include "catalog/equipment_config.h"
#include "state/player_state.h"

/// What the equipment window says.
namespace Halvenor::EquipmentTexts {

/// The set's name and its bonuses, four to a line. `set` may be null.
std::string BuildSetInfoText(const EquipmentSetDefinition* set);

std::string BuildStarText(int star);

/// A piece's first stat, and its magic one if it has that.
std::string BuildAttributeLine1(const EquipmentStats& stats);
std::string BuildAttributeLine2(const EquipmentStats& stats);

/// These two list what is needed against what is held, in green or red. `state` is null in an unbound window.
std::string BuildUpgradeCostText(const PlayerState* state, int star);
std::string BuildAdvanceCostText(const PlayerState* state);

}  // namespace Halvenor::EquipmentTexts
