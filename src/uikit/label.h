#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "uikit/text_layout.h"
#include "uikit/widget.h"

namespace Halvenor {

/// Shows text in its object's rectangle and lets the pointer through. The text is laid out only when it is needed and
/// has changed.
class Label : public Widget {
 public:
  Label(SceneObject& object, std::string_view text, const TextStyle& style)
      : Widget(object), text_(text), style_(style) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  /// The text as the player reads it, without its tags.
  std::string ShownText() const;

  const TextStyle& Style() const { return style_; }
  /// The style, to be changed at once: `label.Restyle().truncate = false;`.
  TextStyle& Restyle();
  void SetColor(Color color);

  /// The height of all lines at the present width.
  float PreferredHeight() const;
  /// Whether the box cuts lines off.
  bool IsClipped() const;
  /// Whether the box would show all of `text`, in this style, shrunk as far as best fit allows.
  bool Fits(std::string_view text) const;

  /// For single-line editing: where on the canvas the gap before the character at `index` lies, as a rectangle without
  /// width.
  Rect CaretRect(std::size_t index) const;
  /// For single-line editing: from now on the text is cut at the sides of the box, and slides to keep that gap inside.
  void SlideTo(std::size_t index);

  void Draw(const Painter& painter, const Rect& bounds) const override;

 private:
  void CopyTo(SceneObject& copy) const override;
  Vec2 LayoutBox(const Rect& bounds) const;
  const TextLayout& Layout(const Rect& bounds) const;
  std::span<const TextLayout::Line> ShownLines(const Rect& bounds) const;
  Rect LineRect(const TextLayout::Line& line, std::span<const TextLayout::Line> lines, const Rect& bounds) const;
  void DrawPlate(const Painter& painter, const Rect& bounds) const;
  void DrawGlyphs(const Painter& painter, const Rect& bounds) const;

  std::string text_;
  TextStyle style_;
  std::optional<float> slide_;
  mutable std::optional<TextLayout> layout_;
  mutable TextStyle layoutStyle_;
  mutable Vec2 layoutBox_;
};

/// Keeps an object as high as the text of its label.
class TextHeightFitter : public Widget {
 public:
  using Widget::Widget;

  void Arrange() override;
};

}  // namespace Halvenor
