#pragma once

#include "panels/forbidden_land_panel.h"

namespace Halvenor {

/// Builds "ForbiddenLandPanel", hidden, over all of `parent`.
ForbiddenLandPanel& BuildForbiddenLandPanel(SceneObject& parent);

}  // namespace Halvenor
