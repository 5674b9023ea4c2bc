#pragma once

#include <algorithm>

namespace Halvenor {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

/// A rectangle in pixels of the canvas, measured from its top left with y downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }

  bool operator==(const Rect&) const = default;
};

/// The area that both rectangles cover; empty when they do not meet.
constexpr Rect Intersection(const Rect& first, const Rect& second) {
  const float left = std::max(first.x, second.x);
  const float top = std::max(first.y, second.y);
  return {left, top, std::max(0.0F, std::min(first.Right(), second.Right()) - left),
          std::max(0.0F, std::min(first.Bottom(), second.Bottom()) - top)};
}

/// The portrait screen that everything is laid out on. The host scales it to the real window.
inline constexpr Rect kCanvas{.width = 1080, .height = 1920};

}  // namespace Halvenor
