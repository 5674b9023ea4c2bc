#pragma once

#include <string>
#include <variant>
#include <vector>

#include "uikit/color.h"
#include "uikit/geometry.h"
#include "uikit/text_style.h"

namespace Halvenor {

/// A rectangle that fades from its top colour to its bottom colour, with a border inside its edge.
struct BoxShape {
  Rect rect{};
  Color topColor = kTransparent;
  Color bottomColor = topColor;
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor = kTransparent;
};

/// A picture of the art folder, stretched over the rectangle and multiplied by the tint.
struct ArtShape {
  Rect rect{};
  std::string name{};
  Color tint = kWhite;
};

struct GlyphShape {
  char32_t character = 0;
  /// The pen's position on the baseline.
  Vec2 origin{};
  float size = 0;
  FontStyle font = FontStyle::Normal;
  Color color{};
};

struct DrawCommand {
  Rect clip;
  std::variant<BoxShape, ArtShape, GlyphShape> shape;
};

/// One frame from back to front, in canvas pixels. It is all that a renderer knows of a scene.
using DrawList = std::vector<DrawCommand>;

/// Adds shapes to a draw list under the masks, fades and shades of the objects above them.
class Painter {
 public:
  explicit Painter(DrawList& list) : list_(&list) {}

  const Rect& Clip() const { return clip_; }
  void ClipTo(const Rect& rect) { clip_ = Intersection(clip_, rect); }
  void Fade(float alpha) { alpha_ *= alpha; }
  /// Pulls every colour towards `shade`, as strongly as its alpha says.
  void Shade(Color shade) { shade_ = shade; }

  void Draw(BoxShape box) const;
  void Draw(ArtShape art) const;
  void Draw(GlyphShape glyph) const;

 private:
  Color Adjusted(Color color) const;

  DrawList* list_;
  Rect clip_ = kCanvas;
  float alpha_ = 1;
  Color shade_ = kTransparent;
};

}  // namespace Halvenor
