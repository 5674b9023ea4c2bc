#pragma once

#include "uikit/geometry.h"

namespace Halvenor {

class InputField;
class Scene;
class SceneObject;
class ScrollView;
class Widget;

/// Turns one pointer's presses and moves into clicks and scrolling, and keeps the keyboard focus.
class InputRouter {
 public:
  explicit InputRouter(Scene& scene) : scene_(scene) {}

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  /// A release over the pressed object clicks the nearest widget at or above it that takes clicks, unless the pointer
  /// has scrolled a view in between.
  void PointerUp(Vec2 point);
  /// Forgets the press without a click.
  void CancelPointer();
  /// Positive notches scroll towards the top.
  void Wheel(Vec2 point, float notches);

  /// Whether releasing the pointer now would click this widget.
  bool IsPressed(const Widget& widget) const { return pressed_ == &widget && overPressed_; }

  InputField* FocusedField() const { return focused_; }
  /// Ends the editing of the field that had the focus. Null leaves no field focused.
  void SetFocus(InputField* field);

  /// Lets go of whatever has just been hidden or destroyed.
  void ForgetHiddenObjects();

 private:
  Scene& scene_;
  SceneObject* hit_ = nullptr;
  Widget* pressed_ = nullptr;
  ScrollView* scrollView_ = nullptr;
  Vec2 pressPoint_;
  bool overPressed_ = false;
  bool dragging_ = false;
  InputField* focused_ = nullptr;
};

}  // namespace Halvenor
