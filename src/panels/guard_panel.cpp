/*
 * Builds the guard window and runs reroll, unlock and upgrade on the player's guard. The
 * constructor adds or finds the controls that the given parts lack, so they exist by the time
 * OnEnable attaches the click handlers. Each action passes the throttle and then Act; its message
 * is shown, the window redrawn and the event raised. Refresh leaves the status alone, and the
 * message handling depends on that.
 */
#include "panels/guard_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "panels/built_window.h"
#include "panels/requirement_text.h"
#include "uikit/scene.h"

namespace Halvenor {
namespace {

using namespace BuiltWindow;
using namespace RequirementText;
using namespace RuntimeUi;

constexpr float kScrollPadding = 30;
// Used both when the window is built and when EnsureRuntimeControls places an existing scroll
// view, so the two layouts agree.
constexpr Placement kAttributeScroll = TopLeft(87, 405, 786, 560);
// Any larger, and its first line would touch the button's border.
constexpr TextStyle kRerollCaption{.size = 36, .font = FontStyle::Bold, .wrap = false, .bestFitMinSize = 24};

std::string RerollCaption() { return Concat("消耗晶石 ", FormatNumber(GuardService::kRerollCrystalCost), "\n刷新"); }
std::string LevelText(int level) { return Concat("等级 ", level); }

}  // namespace

GuardPanel& GuardPanel::CreateDefault(SceneObject& parent, Random& random) {
  const auto [root, panel] = CreateFrame(parent, "GuardPanel", TopLeft(60, 30, 960, 1860), 7);
  Parts parts;
  parts.nameText =
      &CreateText(panel, "NameText", GuardService::GetQualityName(0), Fitted(60), TopLeft(45, 68, 870, 90));
  parts.levelText = &CreateText(panel, "LevelText", LevelText(0), Fitted(54), TopLeft(45, 159, 870, 84));
  parts.closeButton = &CreateButton(panel, "CloseButton", "关闭", 42, TopLeft(750, 33, 165, 87));
  CreateLine(panel, "TopDivider", TopLeft(0, 285, 960, 6));
  CreateText(panel, "AttributeTitleText", "属性值", Fitted(54), TopLeft(45, 318, 870, 78));

  // EnsureRuntimeControls places these, and adds the reroll information and the unlock button.
  constexpr TextStyle kAttributeStyle{.size = 36, .font = FontStyle::Bold, .alignment = Alignment::UpperLeft};
  const ScrollText attributes = CreateTextBox(panel, "AttributeScroll", kAttributeStyle, kAttributeScroll);
  CreateWatermark(attributes.view.Object(), "icon_guard", Anchored({0.5F, 0}, {0, 28}, {320, 320}));
  parts.attributeScrollRect = &attributes.view;
  parts.attributeText = &attributes.text;
  // Created without a position; the constructor started by root.Add below moves the button and its
  // caption into place.
  parts.rerollButton = &CreateButton(panel, "RerollButton", "", 42, {});
  parts.rerollCostText = &CreateText(parts.rerollButton->Object(), "RerollCostText", RerollCaption(), kRerollCaption);

  parts.statusText = &CreateText(panel, "StatusText", "", Fitted(45, Alignment::MiddleCenter, FontStyle::Normal),
                                 TopLeft(75, 1220, 810, 60));
  CreateLine(panel, "MiddleDivider", TopLeft(0, 1288, 960, 6));
  constexpr TextStyle kCostStyle{.size = 45, .font = FontStyle::Bold, .alignment = Alignment::UpperLeft};
  const ScrollText cost = CreateTextBox(panel, "CostScroll", kCostStyle, TopLeft(87, 1325, 786, 450));
  parts.costScrollRect = &cost.view;
  parts.costText = &cost.text;
  parts.upgradeButton = &CreateButton(panel, "UpgradeButton", "升级", 51, TopLeft(368, 1778, 225, 78));
  return root.Add<GuardPanel>(parts, random);
}

GuardPanel::GuardPanel(SceneObject& object, const Parts& parts, Random& random)
    : PlayerWindow(object), parts_(parts), random_(random), throttle_(GetScene().GetClock()) {
  // Runs in the body, once parts_ is initialised, since it reads and completes those pointers.
  EnsureRuntimeControls();
}

void GuardPanel::Show() {
  // The status is emptied here instead of in Refresh, so a message lasts through redraws and goes
  // when the window is next shown.
  SetText(parts_.statusText, "");
  PlayerWindow::Show();
}

void GuardPanel::Refresh() {
  const GuardState& guard = Player().guard;
  SetText(parts_.nameText, GuardService::GetQualityName(guard.Quality()));
  SetText(parts_.levelText, LevelText(guard.level));
  // Without a guard there are no attributes to list, so the text asks for a reroll first.
  SetText(parts_.attributeText, guard.HasGuard() ? GuardService::BuildAttributeText(Player()) : "请先刷新护卫");
  SetText(parts_.rerollCostText, RerollCaption());
  SetText(parts_.rerollInfoText, BoundPlayer() != nullptr ? GuardService::BuildRerollStatusText(Player()) : "");
  SetText(parts_.costText,
          "材料消耗\n" + ColorizeCostLines(GuardService::BuildCostText(Player()),
                                           GuardService::GetUpgradeCost(guard.level), Player().inventory));
  // A reroll needs only a bound player, an upgrade needs a guard below the maximum level, and
  // unlocking needs a locked guard.
  SetInteractable(parts_.rerollButton, BoundPlayer() != nullptr);
  SetInteractable(parts_.upgradeButton, guard.HasGuard() && guard.level < GuardState::kMaxLevel);
  SetInteractable(parts_.unlockButton, guard.Locked());
  // Both calls follow the text changes, and 560 and 450 match the heights given to the two scroll
  // views in CreateDefault; change them together.
  ResizeScrollContent(parts_.attributeText, parts_.attributeScrollRect, 560, kScrollPadding);
  ResizeScrollContent(parts_.costText, parts_.costScrollRect, 450, kScrollPadding);
}

void GuardPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.rerollButton, [this] {
    // TryReroll also needs the random source, hence the lambda; the other two operations fit the
    // expected signature and are passed directly.
    HandleActionClicked([this](PlayerState& state) { return GuardService::TryReroll(state, random_); });
  });
  OnClick(parts_.unlockButton, [this] { HandleActionClicked(&GuardService::TryUnlock); });
  OnClick(parts_.upgradeButton, [this] { HandleActionClicked(&GuardService::TryUpgrade); });
  Refresh();
}

void GuardPanel::EnsureRuntimeControls() {
  SceneObject* panel = Object().Find("Panel");
  // Nothing is moved when both controls were supplied, or when there is no child named Panel to
  // put them on.
  if (panel == nullptr || (parts_.unlockButton != nullptr && parts_.rerollInfoText != nullptr)) return;
  if (parts_.attributeScrollRect != nullptr) parts_.attributeScrollRect->Object().Place(kAttributeScroll);
  // The rows are stacked closely: attributes end at 405 + 560 = 965, reroll information fills 980
  // to 1072, and the buttons 1088 to 1214, just above the status at 1220. Reroll spans 180 to 460
  // across and unlock 500 to 780, leaving 180 on either side of the 960 wide panel.
  SetTopLeft(parts_.rerollButton, 180, 1088, 280, 126);
  SetTopLeft(parts_.rerollCostText, 0, 0, 280, 126);
  if (parts_.rerollCostText != nullptr) parts_.rerollCostText->Restyle() = kRerollCaption;

  // An existing control with this name is used before a new one is created, which avoids
  // duplicates.
  if (parts_.rerollInfoText == nullptr) parts_.rerollInfoText = panel->Find<Label>("RerollInfoText");
  if (parts_.rerollInfoText == nullptr)
    parts_.rerollInfoText = &CreateText(*panel, "RerollInfoText", "", Fitted(36), TopLeft(75, 980, 810, 92));
  if (parts_.unlockButton == nullptr) parts_.unlockButton = panel->Find<Button>("UnlockButton");
  if (parts_.unlockButton == nullptr)
    parts_.unlockButton = &CreateButton(*panel, "UnlockButton", "解锁", 51, TopLeft(500, 1088, 280, 126));
}

void GuardPanel::HandleActionClicked(const std::function<GuardActionResult(PlayerState&)>& operation) {
  // A click that comes too soon changes no guard data and raises no event.
  if (!throttle_.TryBeginMutationClick()) {
    SetText(parts_.statusText, kActionTooFastMessage);
    Refresh();
    return;
  }
  const GuardActionResult result = Act(operation);
  SetText(parts_.statusText, result.message);
  // Redrawing after the message is fine because Refresh does not touch the status. Listeners come
  // last and see the finished window.
  Refresh();
  guardChanged.Raise(result);
}

}  // namespace Halvenor
