#pragma once

#include "uikit/geometry.h"

namespace Halvenor {

/// Where an object sits in its parent. Unlike in a `Rect`, y points upwards: (0, 0) is the lower left corner and
/// (1, 1) the upper right. The default covers the whole parent.
struct Placement {
  /// The part of the parent that the object hangs on, in fractions of the parent.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  /// The point of the object that `position` places, in fractions of the object.
  Vec2 pivot{0.5F, 0.5F};
  /// The pivot's offset from the anchors, in pixels.
  Vec2 position{};
  /// Pixels added to the span between the anchors, and so the plain size where they coincide.
  Vec2 size{};

  /// The rectangle that this gives inside `parent`.
  constexpr Rect Within(const Rect& parent) const {
    const float width = parent.width * (anchorMax.x - anchorMin.x) + size.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + size.y;
    const float left = parent.width * anchorMin.x + position.x - size.x * pivot.x;
    const float top = parent.height * (1 - anchorMax.y) - position.y - size.y * (1 - pivot.y);
    return {parent.x + left, parent.y + top, width, height};
  }

  bool operator==(const Placement&) const = default;
};

/// A box of fixed size whose anchors and pivot are all at `anchor`.
constexpr Placement Anchored(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = position, .size = size};
}

/// The top left corner lies `x` right of and `y` below the parent's.
constexpr Placement TopLeft(float x, float y, float width, float height) {
  return Anchored({0, 1}, {x, -y}, {width, height});
}

/// Centred under the parent's top edge. `y` points upwards: -36 is 36 pixels below that edge.
constexpr Placement TopRect(float y, float width, float height) { return Anchored({0.5F, 1}, {0, y}, {width, height}); }

constexpr Placement Centered(float width, float height) { return Anchored({0.5F, 0.5F}, {}, {width, height}); }

/// Covers the parent but for a margin on each side.
constexpr Placement Inset(float left, float top, float right, float bottom) {
  return {.position = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}

constexpr Placement Stretched(float insetX = 0, float insetY = 0) { return Inset(insetX, insetY, insetX, insetY); }

/// Hangs from the parent's top edge across its width, less a margin left and right, as scroll content does.
constexpr Placement TopBand(float height, float margin = 0) {
  return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}, .size = {-2 * margin, height}};
}

}  // namespace Halvenor
