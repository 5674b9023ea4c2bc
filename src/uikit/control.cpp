#include "uikit/control.h"

#include "uikit/scene.h"

namespace Halvenor {
namespace {

// Greys, which show on white buttons and on ink ones alike.
constexpr Color kPressedShade{0.45F, 0.45F, 0.45F, 0.32F};
constexpr Color kDisabledShade{0.74F, 0.73F, 0.70F, 0.58F};

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  GetScene().Invalidate();
}

void Control::Prepare(Painter& painter) const {
  if (!interactable_) {
    painter.Shade(kDisabledShade);
  } else if (GetScene().Input().IsPressed(*this)) {
    painter.Shade(kPressedShade);
  }
}

void Control::HandleClick(Vec2 point) {
  if (interactable_) Operate(point);
}

}  // namespace Halvenor
