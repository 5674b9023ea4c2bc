#pragma once

#include "shell/settings_dialog.h"

namespace Halvenor {

/// The four online controls are in plain sight; the hidden section shows only `serverUrl`.
SettingsDialog& BuildSettingsDialog(SceneObject& parent, Application& application, std::string_view serverUrl);

}  // namespace Halvenor
