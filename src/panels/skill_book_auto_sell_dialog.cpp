/*
 * Builds its whole dialog in code and asks for a switch and a percentage. Create makes the frame
 * and the fixed texts, the constructor adds the controls to the panel, and Show fills them with
 * the current setting. Saving checks the number and raises it together with the switch; a bad
 * number only changes the message.
 */
#include "panels/skill_book_auto_sell_dialog.h"

#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

constexpr Color kPanelColor{0.96F, 0.94F, 0.9F, 0.98F};
constexpr TextStyle kMessageStyle{.size = 28, .color = {0.35F, 0.1F, 0.05F}};
constexpr std::string_view kDescription =
    "出售修炼效率低于输入值的功法书。\n"
    "开启后，挂机地图新掉落的低效功法会直接换晶石。\n"
    "例如填 50：出售 1-49%，保留 50% 及以上。";

// At -160 and 160 the two buttons, 250 wide, stand 70 apart.
constexpr Placement ButtonAt(float x) { return Anchored({0.5F, 1}, {x, -640}, {250, 78}); }

}  // namespace

SkillBookAutoSellDialog& SkillBookAutoSellDialog::Create(SceneObject& owner) {
  const auto [root, panel] = CreateModalFrame(owner, "SkillBookBatchSellDialog", {820, 720}, kPanelColor, false);
  // Switched off before the component is added, so nothing is seen until Show activates it.
  root.SetActive(false);
  // The buttons reach the panel's lower edge, so a rim of the same paper gives them a margin.
  panel.Get<Image>()->Restyle().outline = {.color = kPanelColor, .width = 28};

  CreateText(panel, "TitleText", "自动出售功法", {.size = 48, .font = FontStyle::Bold}, TopRect(-36, 720, 72));
  CreateText(panel, "DescriptionText", kDescription, {.size = 30, .alignment = Alignment::UpperLeft, .truncate = false},
             TopRect(-116, 700, 190));
  CreateText(panel, "InputLabel", "低于修炼效率", {.size = 34, .font = FontStyle::Bold}, TopRect(-326, 560, 52));
  // The component sits on the root, but its controls belong in the panel, so the panel is passed
  // along.
  return root.Add<SkillBookAutoSellDialog>(panel);
}

// The control references are bound in the order the header declares them, which is thus the order
// in which the controls are created.
SkillBookAutoSellDialog::SkillBookAutoSellDialog(SceneObject& object, SceneObject& panel)
    : Window(object),
      thresholdInput_(CreateThresholdInput(panel, TopRect(-388, 360, 82))),
      autoSellToggle_(CreateDialogToggle(panel, "AutoSellToggle", "开启新掉落功法自动出售", TopRect(-500, 640, 58))),
      messageText_(CreateText(panel, "MessageText", "", kMessageStyle, TopRect(-570, 700, 68))),
      cancelButton_(CreateDialogButton(panel, "CancelButton", "取消", {0.35F, 0.35F, 0.35F}, ButtonAt(-160))),
      confirmButton_(CreateDialogButton(panel, "ConfirmButton", "保存", {0.55F, 0.18F, 0.1F}, ButtonAt(160))) {
  // White on this paper, both would be hard to make out without a rim.
  for (const char* path : {"ThresholdInput", "AutoSellToggle/Box"}) panel.Find<Image>(path)->Restyle().borderWidth = 2;
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

void SkillBookAutoSellDialog::Show(bool enabled, int threshold) {
  // Overwrites whatever an earlier visit left unsaved, so cancelling only has to hide the dialog.
  thresholdInput_.SetText(Concat(threshold));
  autoSellToggle_.SetOn(enabled);
  SetMessage("输入 1-100 的整数");
  SetActive(true);
  thresholdInput_.Focus();
}

void SkillBookAutoSellDialog::OnEnable() {
  OnClick(&cancelButton_, [this] { Hide(); });
  OnClick(&confirmButton_, [this] { HandleSaveClicked(); });
}

void SkillBookAutoSellDialog::HandleSaveClicked() {
  // Text that is no number becomes 0 and fails the range test, just as 101 does. The test is done
  // in 64 bits, so a huge number is refused before the cast to int could change it. It applies
  // even when the switch is off.
  const std::int64_t threshold = ParseInteger(thresholdInput_.Text()).value_or(0);
  if (threshold < 1 || threshold > kPerfectRate) {
    SetMessage("请输入 1-100 的整数");
    return;
  }
  saveRequested.Raise(autoSellToggle_.IsOn(), static_cast<int>(threshold));
}

}  // namespace Halvenor
