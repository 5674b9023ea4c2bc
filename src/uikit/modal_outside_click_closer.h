#pragma once

#include <functional>

#include "uikit/object_ref.h"
#include "uikit/widget.h"

namespace Halvenor {

/// Closes a window when the player clicks its backdrop rather than its panel: the child named "Panel", or else the
/// first child. A window without children closes on every click.
class ModalOutsideClickCloser : public Widget {
 public:
  using Widget::Widget;

  /// Gives a window's root its one closer, or that closer a new action. A missing root is skipped.
  static void Bind(ObjectRef root, std::function<void()> onClose);

  bool TakesClicks() const override { return true; }
  void HandleClick(Vec2 point) override;

 private:
  const SceneObject* FindPanel() const;

  std::function<void()> closeAction_;
};

}  // namespace Halvenor
