#pragma once

#include "catalog/equipment_config.h"
#include "catalog/map_config.h"
#include "catalog/realm_config.h"
#include "catalog/skill_config.h"

namespace Halvenor {

/// The four authored tables. They are loaded once and outlive everything that points into them.
struct GameTables {
  RealmConfig realms;
  SkillConfig skills;
  EquipmentConfig equipment;
  MapConfig map;
};

}  // namespace Halvenor
