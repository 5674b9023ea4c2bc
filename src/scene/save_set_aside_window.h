#pragma once

#include "shell/save_set_aside_dialog.h"

namespace Halvenor {

/// The notice that a save could not be trusted, with the folder that keeps it.
SaveSetAsideDialog& BuildSaveSetAsideDialog(SceneObject& parent);

}  // namespace Halvenor
