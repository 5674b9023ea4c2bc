#pragma once

#include <array>
#include <functional>

#include "economy/equipment_upgrade_service.h"
#include "panels/reroll_dialogs.h"
#include "uikit/click_throttle.h"

namespace Halvenor {

/// The seven pieces of the set worn: their stars, the next set, and the equipment soul.
class EquipmentPanel : public PlayerWindow {
 public:
  /// In the order that the window shows them.
  static constexpr std::array kPanelSlots{EquipmentSlot::Weapon,  EquipmentSlot::Helmet, EquipmentSlot::Shield,
                                          EquipmentSlot::Bracer,  EquipmentSlot::Cloak,  EquipmentSlot::Ring,
                                          EquipmentSlot::Necklace};

  struct Parts {
    std::array<Button*, kPanelSlots.size()> slotButtons{};
    Button* closeButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* advanceButton = nullptr;
    Button* soulButton = nullptr;
    Label* titleText = nullptr;
    Label* setInfoText = nullptr;
    Label* equipmentNameText = nullptr;
    Label* starText = nullptr;
    Label* attributeLine1Text = nullptr;
    Label* attributeLine2Text = nullptr;
    Label* upgradeCostText = nullptr;
    Label* advanceCostText = nullptr;
    Label* soulText = nullptr;
    Label* compatibilityText = nullptr;
    Label* statusText = nullptr;
    EquipmentSoulDialog* equipmentSoulDialog = nullptr;
    /// One a slot button, shown for the selected slot only.
    std::array<SceneObject*, kPanelSlots.size()> selectedMarks{};
  };

  EquipmentPanel(SceneObject& object, const Parts& parts, Random& random);

  /// Raised for refusals too, but not for a click that came too soon.
  Event<EquipmentActionResult> equipmentChanged;

  void Bind(PlayerState& state, const EquipmentConfig& config);

  /// Opens on the weapon.
  void Show() override;
  void Hide() override;

  /// Also clears the status.
  void Refresh() override;

 private:
  using Operation = std::function<EquipmentActionResult(PlayerState&)>;

  void OnEnable() override;
  const EquipmentSetDefinition* GetCurrentSet() const;
  void RefreshSelectedPiece() const;
  void RefreshSlotLabels() const;
  void SelectSlot(EquipmentSlot slot);
  EquipmentActionResult Perform(const Operation& operation);
  void HandleActionClicked(const Operation& operation);
  void HandleSoulRerollRequested();

  Parts parts_;
  Random& random_;
  ClickThrottle throttle_;
  const EquipmentConfig* equipmentConfig_ = nullptr;
  EquipmentSlot selectedSlot_ = kPanelSlots.front();
};

}  // namespace Halvenor
