/*
 * Paints a draw list as one frame through SDL. Render fits the canvas to the output, clears it and
 * hands the commands to a FramePainter in list order, so later shapes cover earlier ones. Glyphs,
 * art and rounded corners come from a texture cache that lasts from frame to frame until the scale
 * changes. SaveScreenshot takes the same path on a surface in memory.
 */
#include "host/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "host/canvas_view.h"
#include "host/sdl_color.h"

namespace Halvenor {
namespace {

constexpr Color kLetterboxColor{0.09F, 0.09F, 0.10F};

int Round(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect Shrunk(const SDL_Rect& rect, int by) { return {rect.x + by, rect.y + by, rect.w - 2 * by, rect.h - 2 * by}; }

/// Paints the shapes of one frame. Edges and pens snap to whole pixels, which is what keeps them sharp.
class FramePainter {
 public:
  FramePainter(SDL_Renderer& target, TextureCache& textures, const CanvasView& view)
      : target_(&target), textures_(textures), view_(view) {}

  void Clear() const {
    // The last frame's clip is still set and would cut the white canvas below.
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SetColor(kLetterboxColor);
    SDL_RenderClear(target_);
    Fill(ToPixels(kCanvas), kWhite);
  }

  void ClipTo(const Rect& clip) const {
    const SDL_Rect pixels = ToPixels(clip);
    SDL_RenderSetClipRect(target_, &pixels);
  }

  void operator()(const BoxShape& box) const {
    if (box.rect.IsEmpty()) return;
    const SDL_Rect rect = ToPixels(box.rect);
    // Capping border and radius at half the shorter side keeps opposite borders and corners from
    // overlapping.
    const int half = std::min(rect.w, rect.h) / 2;
    const int border = box.borderWidth > 0 ? std::min(half, ToPixels(box.borderWidth)) : 0;
    // A rounded corner is at least as wide as the border: in a box of 100 by 40 pixels, a border
    // of 3 raises a radius of 2 to 3.
    const int radius = box.cornerRadius > 0 ? std::min(half, std::max(border, ToPixels(box.cornerRadius))) : 0;
    // The fill ends under an opaque border, or it would show through the border's soft edge.
    const int inset = border > 1 && box.borderColor.alpha >= 1 ? 1 : 0;
    // The radius shrinks with the rectangle, 8 to 7 for an inset of 1, so both curves keep the
    // same centre.
    FillRounded(Shrunk(rect, inset), std::max(0, radius - inset), box.topColor, box.bottomColor);
    if (border > 0) StrokeRounded(rect, radius, border, box.borderColor);
  }

  void operator()(const ArtShape& art) const {
    const SDL_Rect rect = ToPixels(art.rect);
    const Sprite& sprite = textures_.Art(art.name, rect.w, rect.h);
    Copy(sprite, {0, 0, sprite.width, sprite.height}, rect, art.tint);
  }

  void operator()(const GlyphShape& glyph) const {
    const Sprite& sprite = textures_.Glyph(glyph.character, glyph.font, ToPixels(glyph.size));
    const Vec2 pen = view_.ToOutput(glyph.origin);
    // The pen is rounded before the sprite's whole-pixel offsets are added, and the size is the
    // sprite's own, so the glyph is copied without scaling.
    const SDL_Rect rect{Round(pen.x) + sprite.left, Round(pen.y) + sprite.top, sprite.width, sprite.height};
    Copy(sprite, {0, 0, sprite.width, sprite.height}, rect, glyph.color);
  }

 private:
  // Even a zero length comes out as one pixel, so a caller for whom zero means none, as with
  // borders and radii, tests for it first.
  int ToPixels(float length) const { return std::max(1, Round(length * view_.Scale())); }

  /// However small the window, a thin line keeps one pixel.
  SDL_Rect ToPixels(const Rect& rect) const {
    // Rounds the edges and not the size, so that neighbours meet without a gap: edges at 10.4,
    // 20.6 and 30.7 become 10, 21 and 31, giving widths of 11 and 10.
    const Vec2 from = view_.ToOutput({rect.x, rect.y});
    const Vec2 to = view_.ToOutput({rect.Right(), rect.Bottom()});
    const int x = Round(from.x);
    const int y = Round(from.y);
    return {x, y, std::max(1, Round(to.x) - x), std::max(1, Round(to.y) - y)};
  }

  void SetColor(Color color) const {
    SDL_SetRenderDrawColor(target_, ToByte(color.red), ToByte(color.green), ToByte(color.blue), ToByte(color.alpha));
  }

  void Fill(const SDL_Rect& rect, Color color) const {
    // Callers rely on this to drop empty bands, such as those of a box without rounded corners.
    if (rect.w <= 0 || rect.h <= 0 || color.alpha <= 0) return;
    SetColor(color);
    SDL_RenderFillRect(target_, &rect);
  }

  void Copy(const Sprite& sprite, const SDL_Rect& from, const SDL_Rect& to, Color tint) const {
    if (!sprite.texture || tint.alpha <= 0) return;
    // The tint stays on the shared texture after the copy, so it is set anew each time.
    SDL_SetTextureColorMod(sprite.texture.get(), ToByte(tint.red), ToByte(tint.green), ToByte(tint.blue));
    SDL_SetTextureAlphaMod(sprite.texture.get(), ToByte(tint.alpha));
    SDL_RenderCopy(target_, sprite.texture.get(), &from, &to);
  }

  void DrawCorners(const SDL_Rect& rect, int radius, int thickness, Color top, Color bottom) const {
    if (radius == 0) return;
    // The ring's image is used as four quarters, each a radius wide and high: with a radius of 8,
    // the bottom right corner is copied from (8, 8).
    const Sprite& ring = textures_.Ring(radius, thickness);
    for (const int row : {0, 1}) {
      for (const int column : {0, 1}) {
        const SDL_Rect corner{rect.x + column * (rect.w - radius), rect.y + row * (rect.h - radius), radius, radius};
        Copy(ring, {column * radius, row * radius, radius, radius}, corner, row == 0 ? top : bottom);
      }
    }
  }

  /// A gradient runs between the two bands that hold the corners.
  void FillRounded(const SDL_Rect& rect, int radius, Color top, Color bottom) const {
    // A ring as thick as its radius has no hole, and so fills the corners.
    DrawCorners(rect, radius, radius, top, bottom);
    Fill({rect.x + radius, rect.y, rect.w - 2 * radius, radius}, top);
    Fill({rect.x + radius, rect.y + rect.h - radius, rect.w - 2 * radius, radius}, bottom);
    const int rows = rect.h - 2 * radius;
    // A flat colour takes one rectangle for all rows, a gradient one for each. With no rows the
    // step is 0, but the loop does not start.
    const int step = top == bottom ? rows : 1;
    for (int row = 0; row < rows; row += step) {
      // Samples the middle of each row: four rows mix at 0.125, 0.375, 0.625 and 0.875.
      const float amount = (static_cast<float>(row) + 0.5F) / static_cast<float>(rows);
      Fill({rect.x, rect.y + radius + row, rect.w, step}, Mix(top, bottom, amount));
    }
  }

  void StrokeRounded(const SDL_Rect& rect, int radius, int thickness, Color color) const {
    DrawCorners(rect, radius, thickness, color, color);
    Fill({rect.x + radius, rect.y, rect.w - 2 * radius, thickness}, color);
    Fill({rect.x + radius, rect.y + rect.h - thickness, rect.w - 2 * radius, thickness}, color);
    // The sides start below the corners or the top bar, whichever is taller, so a translucent
    // border does not darken where they meet.
    const int corner = std::max(radius, thickness);
    Fill({rect.x, rect.y + corner, thickness, rect.h - 2 * corner}, color);
    Fill({rect.x + rect.w - thickness, rect.y + corner, thickness, rect.h - 2 * corner}, color);
  }

  SDL_Renderer* target_;
  TextureCache& textures_;
  CanvasView view_;
};

}  // namespace

// The cache is built on *target_, so target_ has to be initialised first.
Renderer::Renderer(SdlHandle<SDL_Renderer> target, Fonts& fonts, Path artDirectory, Log& log)
    : target_(std::move(target)), textures_(*target_, fonts, std::move(artDirectory), log) {}

void Renderer::Render(const DrawList& list) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target_.get(), &width, &height);
  const CanvasView view(width, height);
  // The exchange stores the new scale and returns the old one, so the cache is emptied just in a
  // frame where they differ.
  if (std::exchange(scale_, view.Scale()) != view.Scale()) textures_.Clear();

  const FramePainter painter(*target_, textures_, view);
  painter.Clear();
  Rect clip;
  for (const DrawCommand& command : list) {
    if (command.clip.IsEmpty()) continue;
    // Neighbouring commands often share a clip, which is then set once for the run.
    if (std::exchange(clip, command.clip) != command.clip) painter.ClipTo(clip);
    // The shape's type picks the painter's overload, so a new kind of shape needs one there before
    // this compiles.
    std::visit(painter, command.shape);
  }
  SDL_RenderPresent(target_.get());
}

void SaveScreenshot(const DrawList& list, Fonts& fonts, const Path& artDirectory, Log& log, const Path& file) {
  const std::string failure = Concat("cannot write ", file.string());
  const auto surface = Require(
      SDL_CreateRGBSurfaceWithFormat(0, Round(kCanvas.width), Round(kCanvas.height), 32, SDL_PIXELFORMAT_RGB888),
      failure);
  // The temporary Renderer is gone by the end of this statement, before the surface is saved and
  // then freed.
  Renderer(Require(SDL_CreateSoftwareRenderer(surface.get()), failure), fonts, artDirectory, log).Render(list);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(failure);
}

}  // namespace Halvenor
