#pragma once

#include <optional>
#include <string>
#include <vector>

#include "uikit/scene.h"

namespace Halvenor {

/// One object as the player sees it.
struct ScreenObject {
  std::string path;
  Rect rect;
  /// Labels alone have these two. The text is without its tags.
  std::optional<std::string> text;
  std::optional<bool> clipped;
  /// Controls alone have this.
  std::optional<bool> interactable;
};

/// The visible objects that lie at least partly on the canvas and inside their masks, in draw order.
std::vector<ScreenObject> DumpScreen(Scene& scene);

/// The part of the object that the canvas and the masks above it leave to be seen.
Rect UnmaskedBounds(const SceneObject& object);

}  // namespace Halvenor
