#pragma once

#include <array>

#include "combat/skill_action_service.h"
#include "panels/reroll_dialogs.h"
#include "uikit/click_throttle.h"

namespace Halvenor {

/// The ten learned skills, the selected one in detail, and the book spirit.
class SkillPanel : public PlayerWindow {
 public:
  struct Slot {
    Button* button = nullptr;
    Label* text = nullptr;
  };

  struct Parts {
    Button* closeButton = nullptr;
    Button* spiritButton = nullptr;
    Button* destroyButton = nullptr;
    std::array<Slot, SkillRuleService::kMaxLearnedSkillCount> slots{};
    Label* releaseRateText = nullptr;
    Label* skillNameText = nullptr;
    Label* effectText = nullptr;
    Label* rankText = nullptr;
    Label* trainingRateText = nullptr;
    Label* trainingProgressText = nullptr;
    Label* statusText = nullptr;
    BookSpiritDialog* bookSpiritDialog = nullptr;
  };

  SkillPanel(SceneObject& object, const Parts& parts, Random& random);

  /// Raised for refusals too, but not for a click that came too soon.
  Event<SkillActionResult> skillChanged;

  void Bind(PlayerState& state, const SkillConfig& config);

  /// Opens on the first slot.
  void Show() override;
  void Refresh() override;

 private:
  void OnEnable() override;
  void SelectSlot(int index);
  void RefreshSlots() const;
  void RefreshSelectedSkill() const;
  void HandleDestroyClicked();
  void HandleRerollRequested();
  void Complete(const SkillActionResult& result);

  Parts parts_;
  Random& random_;
  ClickThrottle throttle_;
  const SkillConfig* skillConfig_ = nullptr;
  int selectedSlotIndex_ = 0;
};

}  // namespace Halvenor
