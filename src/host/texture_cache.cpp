/*
 * Turns glyphs, rings and SVG art into SDL textures on first request and answers later requests
 * from one map per kind. Each miss goes through Upload, which first empties all three maps if a
 * bound has been reached, then creates the texture and adds its area to the shared pixel count.
 * Any request may therefore destroy sprites returned earlier, so a caller must finish with one
 * before asking for the next.
 */
#include "host/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace Halvenor {
namespace {

/// Far more than a frame needs, so starting afresh at either bound is rare and costs one slow frame.
constexpr std::size_t kMostGlyphs = 4096;
constexpr std::int64_t kMostPixels = 32'000'000;

SdlHandle<SDL_Surface> DrawRing(int radius, int thickness) {
  auto surface = Require(SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_ARGB8888),
                         "cannot make a surface");
  // How much of a pixel a disc of radius edge covers, fading over one pixel at the rim: for edge
  // 10, distance 9 gives 1, 10 gives 0.5 and 11 gives 0.
  const auto cover = [](int edge, double distance) { return std::clamp(edge - distance + 0.5, 0.0, 1.0); };
  // Rows of four-byte pixels need no padding, so one pointer can walk the whole surface.
  auto* pixel = static_cast<Uint32*>(surface->pixels);
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      // Measured from the pixel's middle, hence the halves.
      const double distance = std::hypot(x + 0.5, y + 0.5);
      // The outer disc less the inner one. When the thickness equals the radius the inner edge is
      // 0, which covers no pixel, and a full disc remains.
      const double alpha = cover(radius, distance) - cover(radius - thickness, distance);
      *pixel++ = static_cast<Uint32>(std::lround(alpha * 255)) << 24U | 0xFFFFFFU;
    }
  }
  return surface;
}

/// Keeps the picture's proportions; a side given as 0 follows from the other.
SdlHandle<SDL_Surface> LoadSvg(const Path& file, int width, int height) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (stream == nullptr) return nullptr;
  SdlHandle<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, height));
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(stream);
  return surface;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Fonts& fonts, Path artDirectory, Log& log)
    : renderer_(renderer), fonts_(fonts), artDirectory_(std::move(artDirectory)), log_(log) {}

const Sprite& TextureCache::Glyph(char32_t character, FontStyle font, int pixelSize) {
  const std::tuple key{character, font, pixelSize};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const GlyphImage image = fonts_.Rasterize(character, font, pixelSize);
  // Upload runs before the insertion, so a clearing inside it cannot remove the new entry.
  return glyphs_.emplace(key, Upload(image.surface.get(), image.left, image.top)).first->second;
}

const Sprite& TextureCache::Ring(int radius, int thickness) {
  const std::tuple key{radius, thickness};
  if (const auto known = rings_.find(key); known != rings_.end()) return known->second;
  return rings_.emplace(key, Upload(DrawRing(radius, thickness).get())).first->second;
}

const Sprite& TextureCache::Art(const std::string& name, int width, int height) {
  const std::tuple key{name, width, height};
  if (const auto known = art_.find(key); known != art_.end()) return known->second;
  const Path file = artDirectory_ / Concat(name, ".svg");
  // Fits the width first, then the height if that is too short. For 100 by 100, a picture twice as
  // wide as high loads as 100 by 50, then again as 200 by 100.
  auto surface = LoadSvg(file, width, 0);
  if (surface && surface->h < height) surface = LoadSvg(file, 0, height);
  if (!surface) log_.Warning(Concat("Failed to load ", file.string(), ": ", SDL_GetError()));
  // A failure is stored as a blank sprite too, so the file is not retried or logged again until
  // the cache is cleared.
  return art_.emplace(key, Upload(surface.get())).first->second;
}

void TextureCache::Clear() {
  glyphs_.clear();
  rings_.clear();
  art_.clear();
  pixels_ = 0;
}

Sprite TextureCache::Upload(SDL_Surface* surface, int left, int top) {
  // Checked before adding, so the last texture may take the total past the pixel bound.
  if (glyphs_.size() >= kMostGlyphs || pixels_ >= kMostPixels) Clear();
  if (surface == nullptr) return {};
  SdlHandle<SDL_Texture> texture(SDL_CreateTextureFromSurface(&renderer_, surface));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  pixels_ += std::int64_t{surface->w} * surface->h;
  return {.texture = std::move(texture), .left = left, .top = top, .width = surface->w, .height = surface->h};
}

}  // namespace Halvenor
