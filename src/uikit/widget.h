#pragma once

#include "uikit/component.h"
#include "uikit/draw_list.h"
#include "uikit/geometry.h"

namespace Halvenor {

/// A component that the scene lays out, draws or sends the pointer to. Windows are plain components made of widgets.
class Widget : public Component {
 public:
  using Component::Component;

  /// Moves or sizes objects. It runs after a change and before the next draw or hit test, children first.
  virtual void Arrange() {}

  /// Changes how the object and everything under it is painted.
  virtual void Prepare(Painter& /*painter*/) const {}
  /// Paints behind the object's children.
  virtual void Draw(const Painter& /*painter*/, const Rect& /*bounds*/) const {}
  /// Paints in front of them.
  virtual void DrawOver(const Painter& /*painter*/, const Rect& /*bounds*/) const {}

  /// Whether the object hides from the pointer what lies behind it.
  virtual bool CatchesPointer() const { return false; }
  /// Whether clicks on the object, and those that its children leave, end here.
  virtual bool TakesClicks() const { return false; }
  virtual void HandleClick(Vec2 /*point*/) {}
};

}  // namespace Halvenor
