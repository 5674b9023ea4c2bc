#pragma once

#include "uikit/component.h"

namespace Halvenor {

/// A component whose object is a backdrop over the whole screen with a panel on it. It is open while it is visible.
class Window : public Component {
 public:
  using Component::Component;

  virtual void Hide() { SetActive(false); }

  /// Redraws the window from the state that it is bound to.
  virtual void Refresh() {}
};

}  // namespace Halvenor
