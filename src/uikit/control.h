#pragma once

#include "uikit/widget.h"

namespace Halvenor {

/// A widget that the player operates anywhere in its rectangle. Its object and children look darker while it is pressed
/// and washed out while it is not interactable; then it still swallows clicks, but does nothing.
class Control : public Widget {
 public:
  using Widget::Widget;

  bool IsInteractable() const { return interactable_; }
  virtual void SetInteractable(bool interactable);

  void Prepare(Painter& painter) const override;
  bool CatchesPointer() const override { return true; }
  bool TakesClicks() const override { return true; }
  void HandleClick(Vec2 point) final;

 protected:
  virtual void Operate(Vec2 point) = 0;

 private:
  bool interactable_ = true;
};

}  // namespace Halvenor
