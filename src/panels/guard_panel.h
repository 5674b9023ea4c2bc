#pragma once

#include <functional>

#include "economy/guard_service.h"
#include "panels/player_window.h"
#include "uikit/click_throttle.h"

namespace Halvenor {

/// The guard: its attributes, its rerolls and its next level.
class GuardPanel : public PlayerWindow {
 public:
  struct Parts {
    Button* closeButton = nullptr;
    Button* rerollButton = nullptr;
    /// This and `rerollInfoText` are found or built in "Panel" when an older layout lacks them.
    Button* unlockButton = nullptr;
    Button* upgradeButton = nullptr;
    Label* nameText = nullptr;
    Label* levelText = nullptr;
    Label* attributeText = nullptr;
    /// The reroll button's caption.
    Label* rerollCostText = nullptr;
    Label* rerollInfoText = nullptr;
    Label* costText = nullptr;
    Label* statusText = nullptr;
    ScrollView* attributeScrollRect = nullptr;
    ScrollView* costScrollRect = nullptr;
  };

  /// Builds the whole window, hidden.
  static GuardPanel& CreateDefault(SceneObject& parent, Random& random);

  GuardPanel(SceneObject& object, const Parts& parts, Random& random);

  /// Raised for refusals too, but not for a click that came too soon.
  Event<GuardActionResult> guardChanged;

  void Show() override;

  /// Leaves the status, which lasts until the next action or opening.
  void Refresh() override;

 private:
  void OnEnable() override;
  void EnsureRuntimeControls();
  void HandleActionClicked(const std::function<GuardActionResult(PlayerState&)>& operation);

  Parts parts_;
  Random& random_;
  ClickThrottle throttle_;
};

}  // namespace Halvenor
