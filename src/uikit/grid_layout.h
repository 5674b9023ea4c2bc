#pragma once

#include "uikit/widget.h"

namespace Halvenor {

struct GridStyle {
  int columns = 1;
  Vec2 cellSize{};
  Vec2 spacing{};
  /// Around the whole grid.
  Vec2 padding{};
};

/// Places the active children of its object in rows, in their order, and makes the object as high as the rows.
class GridLayout : public Widget {
 public:
  GridLayout(SceneObject& object, const GridStyle& style) : Widget(object), style_(style) {}

  void Arrange() override;

 private:
  GridStyle style_;
};

}  // namespace Halvenor
