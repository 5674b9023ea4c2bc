#pragma once

#include <algorithm>
#include <cmath>

#include "uikit/geometry.h"

namespace Halvenor {

/// The canvas made as large as fits an output of some size, and centred in it.
class CanvasView {
 public:
  CanvasView(int outputWidth, int outputHeight) {
    const auto width = static_cast<float>(std::max(1, outputWidth));
    const auto height = static_cast<float>(std::max(1, outputHeight));
    scale_ = std::min(width / kCanvas.width, height / kCanvas.height);
    origin_ = {std::round((width - kCanvas.width * scale_) / 2), std::round((height - kCanvas.height * scale_) / 2)};
  }

  float Scale() const { return scale_; }
  Vec2 ToOutput(Vec2 point) const { return {origin_.x + point.x * scale_, origin_.y + point.y * scale_}; }
  Vec2 ToCanvas(Vec2 point) const { return {(point.x - origin_.x) / scale_, (point.y - origin_.y) / scale_}; }

 private:
  float scale_;
  Vec2 origin_;
};

}  // namespace Halvenor
