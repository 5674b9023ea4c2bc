#pragma once

#include "panels/cave_panel.h"

namespace Halvenor {

/// Builds "CavePanel" with its dialog, hidden, over all of `parent`.
CavePanel& BuildCavePanel(SceneObject& parent, Random& random);

}  // namespace Halvenor
