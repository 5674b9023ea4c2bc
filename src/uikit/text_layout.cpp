/*
 * Turns a text into measured glyphs and packs them greedily into lines. The characters, their
 * styles, the break flags and the glyphs share one index, so no step may drop or insert an
 * element. The break flags do not depend on size and are found once, whereas measuring and line
 * breaking are repeated for each size that best fit tries. Each line refers to a range of glyphs_,
 * and glyph positions count from the start of their line.
 */
#include "uikit/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <string>

#include "uikit/rich_text.h"

namespace Halvenor {
namespace {

/// Keeps rounding from pushing out a text that fits exactly.
constexpr float kSlack = 0.05F;

/// Whether two neighbours belong to one amount, such as "×1.5万", which the standard rules would break up.
bool JoinsAmount(char32_t left, char32_t right) {
  // In "×1.5万" this joins × to 1 and 5 to 万, and leaves the pairs around the point to the library.
  const auto isDigit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
  if (isDigit(left)) return std::u32string_view(U"万亿兆京").find(right) != std::u32string_view::npos;
  return left == U'×' && isDigit(right);
}

/// For each character, whether a line may end after it.
std::string FindBreaks(const std::u32string& characters) {
  [[maybe_unused]] static const bool kInitialized = (init_linebreak(), true);
  const std::vector<utf32_t> text(characters.begin(), characters.end());
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  if (!text.empty()) set_linebreaks_utf32(text.data(), text.size(), "zh", breaks.data());
  for (std::size_t i = 1; i < characters.size(); ++i) {
    // The flag at i - 1 is the one for a break between the two characters.
    if (JoinsAmount(characters[i - 1], characters[i])) breaks[i - 1] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

std::vector<TextLayout::Glyph> Measure(const RichText& text, const TextStyle& style, int size, FontMetrics& fonts) {
  // Sizes set by tags shrink in step: at 24 instead of 30, a tagged size of 40 becomes 32.
  const float shrink = static_cast<float>(size) / static_cast<float>(std::max(1, style.size));
  std::vector<TextLayout::Glyph> glyphs;
  glyphs.reserve(text.characters.size());
  for (std::size_t i = 0; i < text.characters.size(); ++i) {
    const char32_t character = text.characters[i];
    const float glyphSize = static_cast<float>(text.styles[i].size.value_or(style.size)) * shrink;
    // Control characters such as the line break take no width but keep their place in the index.
    glyphs.push_back({.character = character,
                      .advance = character < U' ' ? 0 : fonts.Advance(character, style.font) * glyphSize,
                      .size = glyphSize,
                      .color = text.styles[i].color.value_or(style.color)});
  }
  return glyphs;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& fonts) {
  const RichText parsed = style.richText ? ParseRichText(text) : PlainText(text);
  const std::string breaks = FindBreaks(parsed.characters);
  const float wrapWidth = style.wrap ? box.x : std::numeric_limits<float>::infinity();
  const int smallest = style.bestFitMinSize > 0 ? style.bestFitMinSize : style.size;
  // Without best fit the first pass is the last. At the smallest size the layout stays even if it
  // does not fit.
  for (int size = style.size;; --size) {
    glyphs_ = Measure(parsed, style, size, fonts);
    BreakLines(breaks, wrapWidth, static_cast<float>(size));
    if (size <= smallest || Fits(box)) return;
  }
}

std::span<const TextLayout::Line> TextLayout::LinesWithin(float height) const {
  const auto fits = [height](const Line& line) { return line.top + line.height <= height + kSlack; };
  // The search relies on each line starting where the one before ends, so those that fit come
  // first. It begins at the second line, which keeps the first whatever its height.
  return {lines_.begin(), std::partition_point(lines_.begin() + 1, lines_.end(), fits)};
}

std::span<const TextLayout::Glyph> TextLayout::Glyphs(const Line& line) const {
  return std::span(glyphs_).subspan(line.begin, line.end - line.begin);
}

bool TextLayout::Fits(Vec2 box) const {
  return Height() <= box.y + kSlack &&
         std::ranges::all_of(lines_, [box](const Line& line) { return line.width <= box.x + kSlack; });
}

void TextLayout::BreakLines(std::string_view breaks, float width, float emptyLineSize) {
  lines_.clear();
  std::size_t begin = 0;
  // The index after the latest permitted break. It needs no reset for a new line, because a value
  // not beyond begin counts as none.
  std::size_t lastChance = 0;
  float used = 0;
  for (std::size_t i = 0; i < glyphs_.size();) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.character == U'\n') {
      AddLine(begin, i, glyph.size);
      begin = i + 1;
    } else if (i > begin && glyph.character != U' ' && used + glyph.advance > width + kSlack) {
      // A word wider than the whole line is cut where the line is full.
      const std::size_t next = lastChance > begin ? lastChance : i;
      // Spaces never start a wrap themselves but may run past the edge, and are trimmed here. With
      // "ab cd" cut before "c", next is 3 and end is 2.
      std::size_t end = next;
      while (end > begin && glyphs_[end - 1].character == U' ') --end;
      AddLine(begin, end, emptyLineSize);
      begin = next;
    } else {
      used += glyph.advance;
      if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
      ++i;
      continue;
    }
    // Goes back to the new line's first glyph, since part of the word may already have been
    // counted on the old line.
    i = begin;
    used = 0;
  }
  // Also gives an empty text its one line, and a text that ends in a line break an empty last
  // line.
  AddLine(begin, glyphs_.size(), emptyLineSize);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, float emptyLineSize) {
  float width = 0;
  float size = begin == end ? emptyLineSize : 0;
  for (Glyph& glyph : std::span(glyphs_).subspan(begin, end - begin)) {
    glyph.x = width;
    width += glyph.advance;
    size = std::max(size, glyph.size);
  }
  // Height reads the last line, so it must be asked before the new one is added.
  const float top = lines_.empty() ? 0 : Height();
  lines_.push_back({.begin = begin, .end = end, .top = top, .width = width, .height = size * kLineHeight});
}

}  // namespace Halvenor
