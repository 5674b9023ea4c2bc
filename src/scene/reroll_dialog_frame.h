#pragma once

#include "panels/reroll_dialogs.h"
#include "scene/window_kit.h"

namespace Halvenor {

struct RerollDialogFrame {
  WindowKit::Frame frame;
  RerollDialog::Parts parts;
};

/// A reroll dialog over `window` but for its component: the rate at `rate`, and the buttons from `buttonsTop` down.
RerollDialogFrame BuildRerollDialogFrame(SceneObject& window, std::string name, std::string_view title,
                                         const Placement& rate, float buttonsTop);

}  // namespace Halvenor
