#pragma once

#include "shell/create_name_dialog.h"

namespace Halvenor {

/// The title screen on which a new player names the character.
CreateNameDialog& BuildCreateNameDialog(SceneObject& parent);

}  // namespace Halvenor
