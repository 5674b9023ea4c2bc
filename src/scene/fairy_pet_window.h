#pragma once

#include "panels/fairy_pet_panel.h"

namespace Halvenor {

/// Builds "FairyPetPanel", hidden, over all of `parent`.
FairyPetPanel& BuildFairyPetPanel(SceneObject& parent);

}  // namespace Halvenor
