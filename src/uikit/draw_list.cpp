/*
 * Recolours each shape under the painter's shade and fade, then queues it with the clip of that
 * moment.
 */
#include "uikit/draw_list.h"

#include <utility>

namespace Halvenor {

void Painter::Draw(BoxShape box) const {
  box.topColor = Adjusted(box.topColor);
  box.bottomColor = Adjusted(box.bottomColor);
  box.borderColor = Adjusted(box.borderColor);
  list_->push_back({clip_, box});
}

void Painter::Draw(ArtShape art) const {
  art.tint = Adjusted(art.tint);
  list_->push_back({clip_, std::move(art)});
}

void Painter::Draw(GlyphShape glyph) const {
  glyph.color = Adjusted(glyph.color);
  list_->push_back({clip_, glyph});
}

// The shade's alpha only sets the mixing strength. The colour keeps its own alpha times the fade:
// 0.5 faded by 0.5 gives 0.25.
Color Painter::Adjusted(Color color) const { return WithAlpha(Mix(color, shade_, shade_.alpha), color.alpha * alpha_); }

}  // namespace Halvenor
