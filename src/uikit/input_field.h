#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/event.h"
#include "uikit/control.h"
#include "uikit/label.h"

namespace Halvenor {

enum class InputContent : std::uint8_t {
  Text,
  /// Digits, after an optional minus sign.
  Integer,
  /// Shown as asterisks.
  Password,
};

enum class EditKey : std::uint8_t { Backspace, Delete, Left, Right, Home, End, Enter };

struct InputRules {
  InputContent content = InputContent::Text;
  /// In characters. It also keeps a huge paste out.
  std::size_t limit = 256;
};

/// One line of editable text, shown in `label`. The placeholder, which may be missing, shows while it is empty.
class InputField : public Control {
 public:
  InputField(SceneObject& object, Label& label, Label* placeholder, const InputRules& rules);

  /// Raised when the field loses the focus: by Enter, by a press elsewhere, or by being hidden or locked.
  Event<> editingEnded;

  /// Raised by Enter, after `editingEnded`.
  Event<> submitted;

  std::string Text() const;
  /// Replaces the text with what the rules allow of `text`, and raises nothing.
  void SetText(std::string_view text);
  /// Takes the keyboard, when visible and interactable.
  void Focus();
  bool IsFocused() const;
  void SetInteractable(bool interactable) override;

  /// Inserts at the caret what the rules allow of typed, pasted or committed input-method text.
  void Type(std::string_view text);
  /// Shows at the caret what an input method has not yet committed; empty text ends that.
  void Compose(std::string_view text);
  void Press(EditKey key);
  /// Where the caret is on the canvas, for the input method's list of candidates.
  Rect CaretRect() const;

  void Arrange() override;
  void DrawOver(const Painter& painter, const Rect& bounds) const override;

 private:
  friend class InputRouter;

  void Operate(Vec2 point) override;
  void EndEditing();
  bool Accepts(char32_t character) const;
  void UpdateLabels();

  Label& label_;
  Label* placeholder_;
  InputRules rules_;
  std::u32string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;
};

}  // namespace Halvenor
