#pragma once

#include "panels/guard_panel.h"

namespace Halvenor {

/// Builds "GuardPanel", hidden, over all of `parent`.
GuardPanel& BuildGuardPanel(SceneObject& parent, Random& random);

}  // namespace Halvenor
