#pragma once

#include "panels/backpack_panel.h"

namespace Halvenor {

/// Builds "BackpackPanel", hidden, over all of `parent`.
BackpackPanel& BuildBackpackPanel(SceneObject& parent);

}  // namespace Halvenor
