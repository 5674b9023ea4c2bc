#pragma once

#include <optional>
#include <string>
#include <utility>

#include "uikit/widget.h"

namespace Halvenor {

struct ImageStyle {
  /// The fill, or the tint of the art.
  Color color = kWhite;
  /// When set, the fill fades from `color` at the top to this.
  std::optional<Color> bottomColor{};
  float cornerRadius = 0;
  /// The border lies inside the rectangle, the outline outside it.
  float borderWidth = 0;
  Color borderColor = kBlack;
  Outline outline{};
  /// An SVG of the art folder, named without its extension, that is stretched over the rectangle in place of the box.
  std::string art{};
  bool catchesPointer = true;
};

/// Fills its object's rectangle with a box or a picture.
class Image : public Widget {
 public:
  Image(SceneObject& object, ImageStyle style) : Widget(object), style_(std::move(style)) {}

  const ImageStyle& Style() const { return style_; }
  /// The style, to be changed at once: `image.Restyle().borderWidth = 4;`.
  ImageStyle& Restyle();
  void SetColor(Color color);

  void Draw(const Painter& painter, const Rect& bounds) const override;
  bool CatchesPointer() const override { return style_.catchesPointer; }

 private:
  void CopyTo(SceneObject& copy) const override;

  ImageStyle style_;
};

}  // namespace Halvenor
