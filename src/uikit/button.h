#pragma once

#include <functional>

#include "base/event.h"
#include "uikit/control.h"

namespace Halvenor {

class Image;
class Label;

class Button : public Control {
 public:
  using Control::Control;

  /// Windows listen through `Component::OnClick`.
  Event<> clicked;

  /// Sets the one handler that lasts as long as the button, for cards and rows that are made with their action.
  void SetAction(std::function<void()> action);
  /// The image on the button's own object, or null.
  Image* Background() const;
  /// The first label in the button, hidden or not, or null.
  Label* Caption() const;

 private:
  void Operate(Vec2 point) override;
  void CopyTo(SceneObject& copy) const override;

  Subscription action_;
};

}  // namespace Halvenor
