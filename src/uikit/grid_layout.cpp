/*
 * Places active children row by row and fits the object's height to the last one placed.
 */
#include "uikit/grid_layout.h"

#include "uikit/scene_object.h"

namespace Halvenor {

void GridLayout::Arrange() {
  const Vec2 cell = style_.cellSize;
  int index = 0;
  // With no active child, the height comes to twice the vertical padding.
  float bottom = style_.padding.y;
  for (const auto& child : Object().Children()) {
    if (!child->IsActive()) continue;
    // Columns must be at least 1. With 3, index 4 lands in column 1 of row 1.
    const int column = index % style_.columns;
    const int row = index / style_.columns;
    const float x = style_.padding.x + static_cast<float>(column) * (cell.x + style_.spacing.x);
    const float y = style_.padding.y + static_cast<float>(row) * (cell.y + style_.spacing.y);
    child->Place(TopLeft(x, y, cell.x, cell.y));
    bottom = y + cell.y;
    ++index;
  }
  Object().SetHeight(bottom + style_.padding.y);
}

}  // namespace Halvenor
