#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "host/font_files.h"
#include "host/sdl_handle.h"
#include "uikit/font_metrics.h"

namespace Halvenor {

/// A white glyph, and where its top left corner lies from the pen, in pixels.
struct GlyphImage {
  /// Null for a character that leaves no mark.
  SdlHandle<SDL_Surface> surface;
  int left = 0;
  int top = 0;
};

/// The game's typeface, with any installed font standing in for a character that it lacks.
class Fonts final : public FontMetrics {
 public:
  /// Throws `HostError` when the typeface is not installed.
  Fonts();
  ~Fonts() override;

  float Advance(char32_t character, FontStyle font) override;
  GlyphImage Rasterize(char32_t character, FontStyle font, int pixelSize);

 private:
  class Face;

  struct Source {
    Face* face;
    float advance;
  };

  /// Null when the file cannot be read.
  Face* Open(const FontFile& file);
  Face& OpenTypeface(bool bold);
  const Source& SourceOf(char32_t character, bool bold);

  FontFiles files_;
  std::map<FontFile, std::unique_ptr<Face>> faces_;
  Face& regular_;
  Face& bold_;
  std::unordered_map<std::uint32_t, Source> sources_;
};

}  // namespace Halvenor
