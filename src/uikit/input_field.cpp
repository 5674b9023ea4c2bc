/*
 * Edits one line as UTF-32 characters around a caret index that runs from 0 to the text's length.
 * Uncommitted input-method text is kept apart and spliced in only for display, so Text never
 * returns it. UpdateLabels pushes the combined string to the label, whose layout in turn supplies
 * the caret's position. The focus itself lives in the scene's input router, which calls EndEditing
 * when the field loses it.
 */
#include "uikit/input_field.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "uikit/scene.h"

namespace Halvenor {
namespace {

constexpr float kStrokeWidth = 3;

bool IsControlCharacter(char32_t character) { return character < U' ' || (character >= 0x7F && character <= 0x9F); }

/// A Chinese keyboard in full-width mode types digits of its own.
char32_t ToPlainDigit(char32_t character) {
  return character >= U'０' && character <= U'９' ? character - U'０' + U'0' : character;
}

}  // namespace

InputField::InputField(SceneObject& object, Label& label, Label* placeholder, const InputRules& rules)
    : Control(object), label_(label), placeholder_(placeholder), rules_(rules) {
  // Caret indices are passed to the label, so it must show the characters one for one on a single
  // line, with no tags taken out.
  TextStyle& style = label_.Restyle();
  style.wrap = false;
  style.richText = false;
  UpdateLabels();
}

std::string InputField::Text() const { return EncodeUtf8(text_); }

void InputField::SetText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  Type(text);
}

void InputField::Focus() {
  if (IsVisible() && IsInteractable()) GetScene().Input().SetFocus(this);
}

bool InputField::IsFocused() const { return GetScene().Input().FocusedField() == this; }

void InputField::SetInteractable(bool interactable) {
  Control::SetInteractable(interactable);
  if (!interactable && IsFocused()) GetScene().Input().SetFocus(nullptr);
}

// A commit replaces the composition, so that goes first. Refused characters are skipped without
// ending the loop: "1a2" typed into an Integer field leaves 12.
void InputField::Type(std::string_view text) {
  composition_.clear();
  for (const char32_t typed : DecodeUtf8(text)) {
    const char32_t character = rules_.content == InputContent::Integer ? ToPlainDigit(typed) : typed;
    if (Accepts(character)) text_.insert(caret_++, 1, character);
  }
  UpdateLabels();
}

void InputField::Compose(std::string_view text) {
  composition_ = DecodeUtf8(text);
  UpdateLabels();
}

void InputField::Press(EditKey key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    case EditKey::Delete:
      // With the caret at the end this erases nothing.
      text_.erase(caret_, 1);
      break;
    case EditKey::Left:
      if (caret_ > 0) --caret_;
      break;
    case EditKey::Right:
      caret_ = std::min(caret_ + 1, text_.size());
      break;
    case EditKey::Home:
      caret_ = 0;
      break;
    case EditKey::End:
      caret_ = text_.size();
      break;
    case EditKey::Enter:
      // SetFocus calls EndEditing before it returns, which keeps the two events in their promised
      // order.
      if (IsFocused()) GetScene().Input().SetFocus(nullptr);
      submitted.Raise();
      break;
  }
  UpdateLabels();
}

Rect InputField::CaretRect() const {
  // The composition is shown before the caret, so its length is added to the index.
  const Rect gap = label_.CaretRect(caret_ + composition_.size());
  return {gap.x - kStrokeWidth / 2, gap.y, kStrokeWidth, gap.height};
}

void InputField::Arrange() { label_.SlideTo(IsFocused() ? caret_ + composition_.size() : 0); }

void InputField::DrawOver(const Painter& painter, const Rect& /*bounds*/) const {
  if (!IsFocused()) return;
  const Color ink = label_.Style().color;
  const Rect caret = CaretRect();
  painter.Draw(BoxShape{.rect = caret, .topColor = ink});
  if (composition_.empty()) return;
  // If the start of the composition has slid out of sight, the underline begins at the label's
  // left edge.
  const float start = std::max(label_.CaretRect(caret_).x, label_.Object().Bounds().x);
  painter.Draw(BoxShape{.rect = {start, caret.Bottom(), caret.x - start, kStrokeWidth}, .topColor = ink});
}

void InputField::Operate(Vec2 point) {
  // The composition must leave the label before measuring, or the label's indices would not match
  // those of the text.
  composition_.clear();
  UpdateLabels();
  const auto distance = [&](std::size_t index) { return std::abs(label_.CaretRect(index).x - point.x); };
  // Walks right while the next gap is at least as near. With gaps at 0, 20 and 40, a click at 28
  // stops at index 1, since 8 is less than 12.
  caret_ = 0;
  while (caret_ < text_.size() && distance(caret_ + 1) <= distance(caret_)) ++caret_;
  Focus();
}

// Drops an unfinished composition rather than committing it. The router has moved the focus
// already, so handlers see this field as unfocused.
void InputField::EndEditing() {
  Compose("");
  editingEnded.Raise();
}

bool InputField::Accepts(char32_t character) const {
  if (text_.size() >= rules_.limit || IsControlCharacter(character)) return false;
  if (rules_.content != InputContent::Integer) return true;
  // Nothing may go before a minus sign: with the caret at 0 in "-5", digits and a second minus are
  // both refused.
  if (caret_ == 0 && text_.starts_with(U'-')) return false;
  return (character >= U'0' && character <= U'9') || (character == U'-' && caret_ == 0);
}

void InputField::UpdateLabels() {
  std::u32string shown = text_;
  shown.insert(caret_, composition_);
  // Masking after the insertion hides the composition too, and keeps the length that caret indices
  // rely on.
  if (rules_.content == InputContent::Password) std::ranges::fill(shown, U'*');
  label_.SetText(EncodeUtf8(shown));
  if (placeholder_ != nullptr) placeholder_->SetActive(shown.empty());
  GetScene().Invalidate();
}

}  // namespace Halvenor
