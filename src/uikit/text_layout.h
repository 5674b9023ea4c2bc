#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "uikit/font_metrics.h"
#include "uikit/geometry.h"
#include "uikit/text_style.h"

namespace Halvenor {

/// A text broken into lines for one width. Where the lines go in a box is worked out on demand, so a box can grow to
/// its text without a second layout.
class TextLayout {
 public:
  struct Glyph {
    char32_t character = 0;
    /// From the start of its line.
    float x = 0;
    float advance = 0;
    float size = 0;
    Color color{};
  };

  struct Line {
    /// The range of its glyphs, without the line break or the spaces that a wrap swallowed.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// From the top of the first line.
    float top = 0;
    float width = 0;
    float height = 0;
  };

  /// The height of `box` matters to best fit alone.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& fonts);

  /// There is always at least one.
  std::span<const Line> Lines() const { return lines_; }
  /// The leading lines that lie within `height`, and always the first.
  std::span<const Line> LinesWithin(float height) const;
  std::span<const Glyph> Glyphs(const Line& line) const;
  float Height() const { return lines_.back().top + lines_.back().height; }

 private:
  bool Fits(Vec2 box) const;
  void BreakLines(std::string_view breaks, float width, float emptyLineSize);
  void AddLine(std::size_t begin, std::size_t end, float emptyLineSize);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace Halvenor
