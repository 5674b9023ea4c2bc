/*
 * Draws the worn set and one selected piece, and turns button clicks into upgrade, advance and
 * soul reroll operations on the player's state. Every operation passes the shared throttle, then
 * Perform, which changes the state and redraws the window, and its result is raised as an event
 * last. The selected slot decides which piece is drawn and which one an upgrade applies to. Bind
 * has to supply the config and the player before an operation can run.
 */
#include "panels/equipment_panel.h"

#include "base/text.h"
#include "panels/equipment_texts.h"
#include "uikit/scene.h"

namespace Halvenor {

using namespace EquipmentTexts;
using namespace EquipmentUpgradeService;
using namespace RuntimeUi;

EquipmentPanel::EquipmentPanel(SceneObject& object, const Parts& parts, Random& random)
    : PlayerWindow(object), parts_(parts), random_(random), throttle_(GetScene().GetClock()) {}

// The config is stored before the player is bound, so code that finds a bound player can
// dereference equipmentConfig_.
void EquipmentPanel::Bind(PlayerState& state, const EquipmentConfig& config) {
  equipmentConfig_ = &config;
  if (parts_.equipmentSoulDialog != nullptr) parts_.equipmentSoulDialog->Bind(state);
  PlayerWindow::Bind(state);
}

void EquipmentPanel::Show() {
  selectedSlot_ = kPanelSlots.front();
  PlayerWindow::Show();
}

void EquipmentPanel::Hide() {
  // The qualifier is needed: the window's own SetActive member would otherwise hide the helper of
  // that name.
  RuntimeUi::SetActive(parts_.equipmentSoulDialog, false);
  PlayerWindow::Hide();
}

void EquipmentPanel::Refresh() {
  SetText(parts_.titleText, "人物装备");
  SetText(parts_.setInfoText, BuildSetInfoText(GetCurrentSet()));
  RefreshSelectedPiece();
  SetText(parts_.advanceCostText, BuildAdvanceCostText(BoundPlayer()));
  SetText(parts_.soulText, "器魂");
  SetText(parts_.compatibilityText, Concat("契合度 ", Player().equipment.compatibilityRate, '%'));
  // Each refresh empties the status, so a message has to be written after Refresh to stay visible.
  SetText(parts_.statusText, "");
  RefreshSlotLabels();
  if (parts_.equipmentSoulDialog != nullptr) parts_.equipmentSoulDialog->Refresh();
}

void EquipmentPanel::OnEnable() {
  for (std::size_t i = 0; i < kPanelSlots.size(); ++i)
    OnClick(parts_.slotButtons[i], [this, i] { SelectSlot(kPanelSlots[i]); });
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.upgradeButton, [this] {
    // selectedSlot_ is read when the click arrives, not when the handler is registered, so the
    // upgrade hits the piece shown at that moment.
    HandleActionClicked([this](PlayerState& state) { return TryUpgrade(state, *equipmentConfig_, selectedSlot_); });
  });
  OnClick(parts_.advanceButton,
          [this] { HandleActionClicked([this](PlayerState& state) { return TryAdvance(state, *equipmentConfig_); }); });
  // Without a soul dialog nothing listens for rerolls, which is why HandleSoulRerollRequested uses
  // the pointer unchecked.
  if (EquipmentSoulDialog* dialog = parts_.equipmentSoulDialog) {
    OnClick(parts_.soulButton, [dialog] { dialog->Show(); });
    Listen(dialog->rerollRequested, [this] { HandleSoulRerollRequested(); });
  }
  Refresh();
}

const EquipmentSetDefinition* EquipmentPanel::GetCurrentSet() const {
  return equipmentConfig_ != nullptr ? EquipmentRuleService::GetWornSet(Player(), *equipmentConfig_) : nullptr;
}

void EquipmentPanel::RefreshSelectedPiece() const {
  const EquipmentState& equipment = Player().equipment;
  const EquipmentSetDefinition* set = GetCurrentSet();
  const int star = equipment.stars[selectedSlot_];
  const std::string name = EquipmentRuleService::GetEquipmentName(set, selectedSlot_);
  // With no set the stats stay at their defaults, and the config is not dereferenced.
  const EquipmentStats stats = set != nullptr
                                   ? EquipmentRuleService::CalculateSlotStats(*equipmentConfig_, set, selectedSlot_,
                                                                              star, equipment.compatibilityRate)
                                   : EquipmentStats{};
  SetText(parts_.equipmentNameText, name);
  SetText(parts_.starText, BuildStarText(star));
  if (parts_.starText != nullptr) parts_.starText->Restyle() = {.size = 62, .color = {1, 0.82F, 0.08F}};
  SetText(parts_.attributeLine1Text, BuildAttributeLine1(stats));
  SetText(parts_.attributeLine2Text, BuildAttributeLine2(stats));
  SetText(parts_.upgradeCostText, BuildUpgradeCostText(BoundPlayer(), star));
  if (parts_.equipmentSoulDialog != nullptr) parts_.equipmentSoulDialog->SetEquipmentName(name);
}

void EquipmentPanel::RefreshSlotLabels() const {
  for (std::size_t i = 0; i < kPanelSlots.size(); ++i) {
    Label* label = parts_.slotButtons[i] != nullptr ? parts_.slotButtons[i]->Caption() : nullptr;
    SetText(label, EquipmentRuleService::GetSlotDisplayName(kPanelSlots[i]));
    SetColor(label, kWhite);
    RuntimeUi::SetActive(parts_.selectedMarks[i], kPanelSlots[i] == selectedSlot_);
  }
}

void EquipmentPanel::SelectSlot(EquipmentSlot slot) {
  selectedSlot_ = slot;
  Refresh();
}

// Unbound, it reports MissingConfig without running the operation. Otherwise it redraws after the
// change, so labels and costs show the new state.
EquipmentActionResult EquipmentPanel::Perform(const Operation& operation) {
  if (BoundPlayer() == nullptr) return {.resultType = EquipmentActionResultType::MissingConfig};
  EquipmentActionResult result = operation(*BoundPlayer());
  Refresh();
  return result;
}

void EquipmentPanel::HandleActionClicked(const Operation& operation) {
  if (throttle_.TryBeginMutationClick()) {
    // Perform finishes, redraw included, before listeners are called, so a status they write is
    // not wiped by that refresh.
    equipmentChanged.Raise(Perform(operation));
  } else {
    SetText(parts_.statusText, kActionTooFastMessage);
  }
}

void EquipmentPanel::HandleSoulRerollRequested() {
  if (!throttle_.TryBeginMutationClick()) {
    parts_.equipmentSoulDialog->SetStatus(kActionTooFastMessage);
    return;
  }
  const EquipmentActionResult result =
      Perform([this](PlayerState& state) { return TryRerollCompatibility(state, random_); });
  // Set after Perform, because its Refresh also refreshes this dialog.
  parts_.equipmentSoulDialog->SetStatus(result.Message());
  equipmentChanged.Raise(result);
}

}  // namespace Halvenor
