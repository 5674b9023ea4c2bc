/*
 * Draws a rectangle as an optional outline ring, followed by either the art or a box. Style
 * changes go through Restyle, which asks for a new frame only while the image is visible.
 */
#include "uikit/image.h"

#include "uikit/scene.h"

namespace Halvenor {

ImageStyle& Image::Restyle() {
  if (IsVisible()) GetScene().Invalidate();
  return style_;
}

void Image::SetColor(Color color) {
  if (style_.color != color) Restyle().color = color;
}

void Image::Draw(const Painter& painter, const Rect& bounds) const {
  if (const float rim = style_.outline.width; rim > 0) {
    // The ring grows by the rim on each side, so its border ends where the bounds begin: a rim of
    // 4 makes a width of 100 into 108. Square corners stay square.
    painter.Draw(BoxShape{.rect = {bounds.x - rim, bounds.y - rim, bounds.width + 2 * rim, bounds.height + 2 * rim},
                          .cornerRadius = style_.cornerRadius > 0 ? style_.cornerRadius + rim : 0,
                          .borderWidth = rim,
                          .borderColor = style_.outline.color});
  }
  if (!style_.art.empty()) {
    painter.Draw(ArtShape{.rect = bounds, .name = style_.art, .tint = style_.color});
    return;
  }
  painter.Draw(BoxShape{.rect = bounds,
                        .topColor = style_.color,
                        .bottomColor = style_.bottomColor.value_or(style_.color),
                        .cornerRadius = style_.cornerRadius,
                        .borderWidth = style_.borderWidth,
                        .borderColor = style_.borderColor});
}

void Image::CopyTo(SceneObject& copy) const { copy.Add<Image>(style_); }

}  // namespace Halvenor
