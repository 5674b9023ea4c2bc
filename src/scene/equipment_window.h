#pragma once

#include "panels/equipment_panel.h"

namespace Halvenor {

/// Builds "EquipmentPanel" with its dialog, hidden, over all of `parent`.
EquipmentPanel& BuildEquipmentPanel(SceneObject& parent, Random& random);

}  // namespace Halvenor
