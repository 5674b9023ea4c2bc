/*
 * Turns text into lines and glyphs placed on the canvas, for drawing, measuring and a text field's
 * caret. These share one cached layout: SetText drops it, while a changed style or box is noticed
 * by comparison at the next use. ShownLines then picks the lines that truncation leaves, and
 * LineRect places them by alignment and slide. Const calls may rebuild the cache, so a reference
 * to the layout holds only until then.
 */
#include "uikit/label.h"

#include <algorithm>

#include "base/text.h"
#include "uikit/rich_text.h"
#include "uikit/scene.h"

namespace Halvenor {
namespace {

/// The baseline's distance from the top of a line, in line heights. It centres Chinese characters.
constexpr float kBaseline = 0.81F;

/// The share of the spare room that lies left of and above the text.
Vec2 SpareShare(Alignment alignment) {
  // Relies on the alignments being numbered row by row, three to a row. Value 5 gives column 2 and
  // row 1: all spare width goes to the left and half the spare height above.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

/// Whether the lines below the first `shown` hold any text.
bool DropsText(const TextLayout& layout, std::size_t shown) {
  // Lines without characters do not count, so losing only blank ones is not clipping.
  return std::ranges::any_of(layout.Lines().subspan(shown),
                             [](const TextLayout::Line& line) { return line.end > line.begin; });
}

}  // namespace

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  layout_.reset();
  if (IsVisible()) GetScene().Invalidate();
}

std::string Label::ShownText() const { return style_.richText ? EncodeUtf8(ParseRichText(text_).characters) : text_; }

// The layout needs no reset here, since Layout compares the whole style with the one it last used.
TextStyle& Label::Restyle() {
  if (IsVisible()) GetScene().Invalidate();
  return style_;
}

void Label::SetColor(Color color) {
  if (style_.color != color) Restyle().color = color;
}

float Label::PreferredHeight() const { return Layout(Object().Bounds()).Height(); }

bool Label::IsClipped() const {
  const Rect bounds = Object().Bounds();
  return DropsText(Layout(bounds), ShownLines(bounds).size());
}

bool Label::Fits(std::string_view text) const {
  const Rect bounds = Object().Bounds();
  // A separate layout leaves the label's own text and cache alone. Without truncation no line is
  // cut, so the answer is then true for any text.
  const TextLayout layout(text, style_, LayoutBox(bounds), GetScene().Fonts());
  return !style_.truncate || !DropsText(layout, layout.LinesWithin(bounds.height).size());
}

Rect Label::CaretRect(std::size_t index) const {
  const Rect bounds = Object().Bounds();
  const auto lines = ShownLines(bounds);
  const auto glyphs = Layout(bounds).Glyphs(lines.front());
  const Rect line = LineRect(lines.front(), lines, bounds);
  // An index at or past the last glyph gives the right end of the line.
  return {line.x + (index < glyphs.size() ? glyphs[index].x : line.width), line.y, 0, line.height};
}

void Label::SlideTo(std::size_t index) {
  const Rect bounds = Object().Bounds();
  const float previous = slide_.value_or(0);
  // Positions are measured without any slide. The previous one is kept aside, so that the text
  // moves no further than the caret requires.
  slide_ = 0;
  const float start = CaretRect(0).x;
  // UTF-8 never has fewer bytes than characters, so this index reaches the end of the line.
  const float end = CaretRect(text_.size()).x;
  if (end - start <= bounds.width) return;
  const float caret = CaretRect(index).x;
  // In a box from 0 to 100, a caret at 180 changes a slide of 0 to -80. Moving back to 120 keeps
  // -80, as the caret then shows at 40.
  const float showingCaret = std::max(bounds.x - caret, std::min(previous, bounds.Right() - caret));
  // Keeps both ends of the text from being pulled inside the box: text from 0 to 250 in that box
  // slides between -150 and 0.
  slide_ = std::max(bounds.Right() - end, std::min(showingCaret, bounds.x - start));
}

void Label::Draw(const Painter& painter, const Rect& bounds) const {
  if (text_.empty()) return;
  Painter clipped = painter;
  // This tests whether SlideTo has run, not the value, so a slide of 0 still cuts the sides. The
  // clip spans the canvas's height, which leaves a plate its padding above and below.
  if (slide_) clipped.ClipTo({bounds.x, kCanvas.y, bounds.width, kCanvas.height});
  if (style_.plate.alpha > 0) DrawPlate(clipped, bounds);
  DrawGlyphs(clipped, bounds);
}

void Label::CopyTo(SceneObject& copy) const { copy.Add<Label>(text_, style_); }

/// Best fit alone needs the height.
Vec2 Label::LayoutBox(const Rect& bounds) const {
  // With 0 in its place, a change of height alone keeps the cached layout.
  return {bounds.width, style_.bestFitMinSize > 0 ? bounds.height : 0};
}

const TextLayout& Label::Layout(const Rect& bounds) const {
  const Vec2 box = LayoutBox(bounds);
  if (layout_ && layoutBox_ == box && layoutStyle_ == style_) return *layout_;
  layoutBox_ = box;
  layoutStyle_ = style_;
  return layout_.emplace(text_, style_, box, GetScene().Fonts());
}

std::span<const TextLayout::Line> Label::ShownLines(const Rect& bounds) const {
  const TextLayout& layout = Layout(bounds);
  return style_.truncate ? layout.LinesWithin(bounds.height) : layout.Lines();
}

Rect Label::LineRect(const TextLayout::Line& line, std::span<const TextLayout::Line> lines, const Rect& bounds) const {
  const Vec2 share = SpareShare(style_.alignment);
  // Only the given lines count, so truncated text is aligned by what is left of it.
  const float textHeight = lines.back().top + lines.back().height;
  return {bounds.x + (bounds.width - line.width) * share.x + slide_.value_or(0),
          bounds.y + (bounds.height - textHeight) * share.y + line.top, line.width, line.height};
}

void Label::DrawPlate(const Painter& painter, const Rect& bounds) const {
  constexpr Vec2 kPadding{32, 16};
  const auto lines = ShownLines(bounds);
  const Rect widest = LineRect(*std::ranges::max_element(lines, {}, &TextLayout::Line::width), lines, bounds);
  const float top = LineRect(lines.front(), lines, bounds).y;
  const float height = LineRect(lines.back(), lines, bounds).Bottom() - top;
  painter.Draw(BoxShape{
      .rect = {widest.x - kPadding.x, top - kPadding.y, widest.width + 2 * kPadding.x, height + 2 * kPadding.y},
      .topColor = style_.plate,
      .cornerRadius = kPadding.y});
}

void Label::DrawGlyphs(const Painter& painter, const Rect& bounds) const {
  const TextLayout& layout = Layout(bounds);
  const auto lines = ShownLines(bounds);
  for (const TextLayout::Line& line : lines) {
    const Rect rect = LineRect(line, lines, bounds);
    // Lines wholly outside the clip add no commands, which keeps long scrolled text cheap.
    if (Intersection(rect, painter.Clip()).IsEmpty()) continue;
    for (const TextLayout::Glyph& glyph : layout.Glyphs(line)) {
      // Spaces and control characters need no shape; the other glyphs already have their
      // positions.
      if (glyph.character <= U' ') continue;
      painter.Draw(GlyphShape{.character = glyph.character,
                              .origin = {rect.x + glyph.x, rect.y + rect.height * kBaseline},
                              .size = glyph.size,
                              .font = style_.font,
                              .color = glyph.color});
    }
  }
}

void TextHeightFitter::Arrange() {
  // The height is measured at the present width, so the width must be settled first. An object
  // without a label keeps its height.
  if (const auto* label = Object().Get<Label>()) Object().SetHeight(label->PreferredHeight());
}

}  // namespace Halvenor
