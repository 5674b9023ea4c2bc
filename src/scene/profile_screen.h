#pragma once

#include "uikit/scene_object.h"

namespace Halvenor {

/// "ProfilePanel": the cultivator with the ascend button, the stats, and the entries to every window.
void BuildProfilePanel(SceneObject& parent);

}  // namespace Halvenor
