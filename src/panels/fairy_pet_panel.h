#pragma once

#include "economy/fairy_pet_service.h"
#include "panels/player_window.h"

namespace Halvenor {

/// The fairy pet: its bonuses, its next level and its next stage. Clicks are not throttled.
class FairyPetPanel : public PlayerWindow {
 public:
  struct Parts {
    Button* closeButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* advanceButton = nullptr;
    Label* stageText = nullptr;
    Label* progressText = nullptr;
    Label* bonusText = nullptr;
    Label* costText = nullptr;
    Label* statusText = nullptr;
    ScrollView* costScrollRect = nullptr;
  };

  /// Builds the whole window, hidden.
  static FairyPetPanel& CreateDefault(SceneObject& parent);

  FairyPetPanel(SceneObject& object, const Parts& parts) : PlayerWindow(object), parts_(parts) {}

  /// Raised for refusals too.
  Event<FairyPetActionResult> fairyPetChanged;

  /// Also clears the status.
  void Refresh() override;

 private:
  void OnEnable() override;
  void Complete(const FairyPetActionResult& result);

  Parts parts_;
};

}  // namespace Halvenor
