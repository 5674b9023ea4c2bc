#pragma once

#include <map>
#include <string>
#include <tuple>

#include "host/fonts.h"
#include "host/sdl_handle.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace Halvenor {

/// A texture, and where its top left corner lies from the point that it is drawn at.
struct Sprite {
  /// Null when there is nothing to draw.
  SdlHandle<SDL_Texture> texture;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// Makes each texture at the size that it is shown, and keeps a bounded amount of them. A sprite is valid until the
/// next request.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, Fonts& fonts, Path artDirectory, Log& log);

  const Sprite& Glyph(char32_t character, FontStyle font, int pixelSize);
  /// A white, antialiased ring, whose quarters are the corners of a rounded box. As thick as its radius, it is a disc.
  const Sprite& Ring(int radius, int thickness);
  /// The picture at no less than that size. One that cannot be read is logged and left blank.
  const Sprite& Art(const std::string& name, int width, int height);

  void Clear();

 private:
  Sprite Upload(SDL_Surface* surface, int left = 0, int top = 0);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  Path artDirectory_;
  Log& log_;
  std::map<std::tuple<char32_t, FontStyle, int>, Sprite> glyphs_;
  std::map<std::tuple<int, int>, Sprite> rings_;
  std::map<std::tuple<std::string, int, int>, Sprite> art_;
  std::int64_t pixels_ = 0;
};

}  // namespace Halvenor
