#pragma once

#include "shell/main_game_layout_controller.h"

namespace Halvenor {

/// Builds the whole game on the empty object `root`, and starts it if that is visible. The services and the tables must
/// outlive the object.
MainGameLayoutController& BuildGameScene(SceneObject& root, const HostServices& host, const GameTables& tables,
                                         const GameSettings& settings);

}  // namespace Halvenor
