/*
 * Measures and draws characters with the game's typeface or a fallback font. Advance and Rasterize
 * both go through SourceOf, which settles the face once for each character and weight, so a text
 * is drawn with the face that measured it. Faces are shared by file and stay open as long as the
 * Fonts object, which keeps the pointers in the sources valid.
 */
#include "host/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "base/text.h"
#include "host/host_error.h"

namespace Halvenor {
namespace {

/// Advances are read at one large size, so that a text breaks at the same places in a window of any scale.
constexpr int kMeasuringSize = 1000;

}  // namespace

/// One open font file.
class Fonts::Face {
 public:
  explicit Face(const FontFile& file) {
    // SDL_ttf counts these calls, so each Face pairs its own with the TTF_Quit in its destructor.
    TTF_Init();
    font_ = TTF_OpenFontIndex(file.path.c_str(), size_, file.index);
    if (font_ != nullptr) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool IsOpen() const { return font_ != nullptr; }
  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }

  // Gives the advance as a share of the font size: 600 pixels at size 1000 become 0.6.
  float Advance(char32_t character) {
    Select(kMeasuringSize, TTF_STYLE_NORMAL);
    int advance = 0;
    TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  GlyphImage Rasterize(char32_t character, int size, bool italic) {
    Select(size, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    int minX = 0;
    int maxY = 0;
    // Offsets count from the pen with y downwards: a minX of -3 gives left -3, and an ascent of 40
    // with a maxY of 44 gives top -44.
    TTF_GlyphMetrics32(font_, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The image is a whole line's box, widened where the glyph sticks out of it.
    return {.surface = SdlHandle<SDL_Surface>(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255})),
            .left = std::min(0, minX),
            .top = -std::max(TTF_FontAscent(font_), maxY)};
  }

 private:
  void Select(int size, int style) {
    if (size != size_) TTF_SetFontSize(font_, size);
    size_ = size;
    TTF_SetFontStyle(font_, style);
  }

  TTF_Font* font_ = nullptr;
  // The constructor opens the font at this size, so Select's first comparison is right.
  int size_ = kMeasuringSize;
};

// Opening a typeface uses files_ and faces_, which must therefore stay declared ahead of these two
// references.
Fonts::Fonts() : regular_(OpenTypeface(false)), bold_(OpenTypeface(true)) {}

Fonts::~Fonts() = default;

// Italic takes the regular face and its advance; the slant is added in Rasterize.
float Fonts::Advance(char32_t character, FontStyle font) {
  return SourceOf(character, font == FontStyle::Bold).advance;
}

GlyphImage Fonts::Rasterize(char32_t character, FontStyle font, int pixelSize) {
  return SourceOf(character, font == FontStyle::Bold).face->Rasterize(character, pixelSize, font == FontStyle::Italic);
}

Fonts::Face* Fonts::Open(const FontFile& file) {
  auto& face = faces_[file];
  // A file that fails to open keeps its closed Face, so it is not tried again.
  if (!face) face = std::make_unique<Face>(file);
  return face->IsOpen() ? face.get() : nullptr;
}

Fonts::Face& Fonts::OpenTypeface(bool bold) {
  const auto file = files_.OfFamily(kTypeface, bold);
  Face* face = file ? Open(*file) : nullptr;
  if (face == nullptr) throw HostError(Concat("the font ", kTypeface, " is missing; install fonts-lxgw-wenkai"));
  return *face;
}

const Fonts::Source& Fonts::SourceOf(char32_t character, bool bold) {
  // Weight takes the lowest bit: 'A' (65) is 130 in regular and 131 in bold.
  const std::uint32_t key = character * 2 + (bold ? 1 : 0);
  if (const auto known = sources_.find(key); known != sources_.end()) return known->second;

  Face* face = bold ? &bold_ : &regular_;
  // If no fallback can be opened, the typeface remains the source.
  if (!face->Has(character)) {
    const auto file = files_.WithCharacter(character, bold);
    if (Face* fallback = file ? Open(*file) : nullptr) face = fallback;
  }
  // An unordered_map does not move its elements when it grows, so the returned reference outlasts
  // later insertions.
  return sources_[key] = {face, face->Advance(character)};
}

}  // namespace Halvenor
