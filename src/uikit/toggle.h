#pragma once

#include "uikit/control.h"
#include "uikit/scene_object.h"

namespace Halvenor {

/// A check box, which a click switches. It starts off, and shows `checkmark` while it is on.
class Toggle : public Control {
 public:
  Toggle(SceneObject& object, SceneObject& checkmark) : Control(object), checkmark_(checkmark) { SetOn(false); }

  bool IsOn() const { return checkmark_.IsActive(); }
  void SetOn(bool on) { checkmark_.SetActive(on); }

 private:
  void Operate(Vec2 /*point*/) override { SetOn(!IsOn()); }

  SceneObject& checkmark_;
};

}  // namespace Halvenor
