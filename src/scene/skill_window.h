#pragma once

#include "panels/skill_panel.h"

namespace Halvenor {

/// Builds "SkillPanel" with its dialog, hidden, over all of `parent`.
SkillPanel& BuildSkillPanel(SceneObject& parent, Random& random);

}  // namespace Halvenor
