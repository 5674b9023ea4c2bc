/*
 * Shows a rate, the price of the next reroll and a status in one shared layout, which three
 * dialogs fill from the player's state. Their Refresh methods all end in ShowRate, which also
 * decides whether the button can be pressed. Pressing it only raises an event, so the dialog has
 * to be refreshed once a listener has changed the state.
 */
#include "panels/reroll_dialogs.h"

#include "base/number_format.h"
#include "base/text.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {

using namespace RuntimeUi;

void RerollDialog::Show() {
  // Cleared before the base class opens the window, so that a status written by a Refresh during
  // opening is kept.
  SetStatus("");
  PlayerWindow::Show();
}

void RerollDialog::SetStatus(std::string_view value) const { SetText(parts_.statusText, value); }

void RerollDialog::ShowName(std::string_view name) const { SetText(parts_.nameText, name); }

void RerollDialog::ShowRate(int rate, std::string_view rateText, std::string_view costText) const {
  SetText(parts_.rateText, rateText);
  SetText(parts_.costText, costText);
  SetInteractable(parts_.rerollButton, rate < kPerfectRate);
}

void RerollDialog::ShowDescribedRate(int rate, std::string_view rateName, std::string_view itemId,
                                     std::string_view description, const Layout& layout) {
  // Has to come first: the loop below skips a null label, so a description built later would miss
  // its placement.
  EnsureDescriptionText();
  for (const auto& [text, placement] : {std::pair{parts_.descriptionText, layout.description},
                                        {parts_.costText, layout.cost},
                                        {parts_.statusText, layout.status}}) {
    if (text != nullptr) text->Object().Place(placement);
  }
  const bool locked = rate == kPerfectRate;
  ShowRate(rate, Concat("当前", rateName, ' ', rate, '%'), locked ? "已锁定，无法继续洗练" : BuildCostText(itemId));
  SetText(parts_.descriptionText, description);
  // An unlocked rate clears the status, so a message about a reroll has to be set after the
  // refresh, not before.
  SetStatus(locked ? Concat(rateName, "已锁定") : "");
}

std::string RerollDialog::BuildCostText(std::string_view itemId) const {
  return Concat("消耗 ", InventoryRuleService::GetItemDisplayName(InventoryCategory::Tool, itemId), " x1    拥有 ",
                FormatNumber(Player().inventory.GetInventoryItemQuantity(InventoryCategory::Tool, itemId)));
}

void RerollDialog::OnEnable() {
  ModalOutsideClickCloser::Bind(this, [this] { Hide(); });
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.rerollButton, [this] { rerollRequested.Raise(); });
  Refresh();
}

void RerollDialog::EnsureDescriptionText() {
  // Without a rate label there is no parent to search and no colour to copy, so the description
  // stays null.
  if (parts_.descriptionText != nullptr || parts_.rateText == nullptr) return;
  SceneObject& parent = *parts_.rateText->Object().Parent();
  parts_.descriptionText = parent.Find<Label>("DescriptionText");
  // Looked up by name before it is built, so a dialog that already has one gets no second.
  if (parts_.descriptionText == nullptr) parts_.descriptionText = &CreateText(parent, "DescriptionText", "", {});
  parts_.descriptionText->Restyle() = {.size = 30, .color = parts_.rateText->Style().color};
}

void EquipmentSoulDialog::Refresh() {
  ShowDescribedRate(Player().equipment.compatibilityRate, "契合度", kEquipmentSoulItemId,
                    "到达100%额外增加10倍装备属性",
                    {TopLeft(70, 260, 620, 40), TopLeft(70, 304, 620, 50), TopLeft(70, 360, 620, 40)});
}

void CaveSpiritDialog::Refresh() {
  ShowDescribedRate(Player().cave.spiritRate, "精灵", kCaveSpiritItemId, "到达100%额外增加50倍挂机修为",
                    {TopLeft(70, 202, 620, 40), TopLeft(70, 250, 620, 54), TopLeft(70, 312, 620, 48)});
}

void BookSpiritDialog::Refresh() {
  const SkillState& skills = Player().skills;
  const std::string cost = skills.bookSpiritFreeRerollUsed ? BuildCostText(kBookSpiritItemId) : "首次免费";
  // Unlike ShowDescribedRate, this leaves the status alone, so a message there outlives the
  // refresh.
  ShowRate(skills.releaseRate,
           Concat("当前释放率 ", skills.releaseRate, "%\n洗练次数 ", FormatNumber(skills.bookSpiritRerollCount), '/',
                  FormatNumber(SkillRuleService::kBookSpiritPerfectRerollUnlockCount)),
           skills.releaseRate == kPerfectRate ? "已锁定" : cost);
}

}  // namespace Halvenor
