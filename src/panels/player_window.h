#pragma once

#include "state/player_state.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// A window over one feature of the player. Until it is bound, it shows a fresh player and refuses every action.
class PlayerWindow : public Window {
 public:
  using Window::Window;

  void Bind(PlayerState& state) {
    playerState_ = &state;
    Refresh();
  }

  virtual void Show() {
    SetActive(true);
    Refresh();
  }

 protected:
  /// Null until the window is bound.
  PlayerState* BoundPlayer() const { return playerState_; }

  const PlayerState& Player() const {
    static const PlayerState fresh;
    return playerState_ != nullptr ? *playerState_ : fresh;
  }

  /// Calls a service's operation with the player and `arguments`.
  template <typename Operation, typename... Arguments>
  ActionResult Act(const Operation& operation, Arguments&... arguments) const {
    return playerState_ != nullptr ? operation(*playerState_, arguments...) : ActionResult::Fail("数据异常");
  }

 private:
  PlayerState* playerState_ = nullptr;
};

}  // namespace Halvenor
