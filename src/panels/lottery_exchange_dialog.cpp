/*
 * Lists the exchange entries in a modal dialog, one row each, and shows which of them the player
 * can buy now. The rows are built once in the constructor, with empty prices, so Display has to
 * run before the dialog is shown. A click changes nothing here: it raises the item's id, and the
 * listener carries out the exchange and calls Display again.
 */
#include "panels/lottery_exchange_dialog.h"

#include "base/number_format.h"
#include "base/text.h"
#include "panels/lottery_look.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {
namespace {

using namespace LotteryExchangeService;
using namespace LotteryLook;
using namespace RuntimeUi;

constexpr std::string_view kHint = "兑换获得的道具会进入背包，积分从新版本成功抽奖开始累计。";
constexpr TextStyle kNameStyle{
    .size = 28, .font = FontStyle::Bold, .alignment = Alignment::MiddleLeft, .bestFitMinSize = 18};
constexpr TextStyle kCostStyle{.size = 26, .alignment = Alignment::MiddleLeft, .bestFitMinSize = 18};

std::string BuildNameText(const LotteryExchangeEntry& entry) {
  const std::string name = InventoryRuleService::GetItemDisplayName(InventoryCategory::Tool, entry.itemId);
  // A quantity of 3 adds " x3"; a single item shows its bare name.
  return entry.quantity > 1 ? Concat(name, " x", FormatNumber(entry.quantity)) : name;
}

}  // namespace

LotteryExchangeDialog& LotteryExchangeDialog::Create(SceneObject& owner) {
  const auto [root, panel] = CreateModalFrame(owner, "LotteryExchangeDialog", {920, 930}, kDialogColor, true);
  // Hidden before the component is added, so the dialog stays out of sight until Show.
  root.SetActive(false);
  CreateText(panel, "TitleText", "积分兑换", kDialogTitle, TopRect(-28, 840, 72));
  return root.Add<LotteryExchangeDialog>(panel);
}

LotteryExchangeDialog::LotteryExchangeDialog(SceneObject& object, SceneObject& panel)
    : Window(object),
      pointsText_(
          CreateText(panel, "ExchangePointsText", "", {.size = 30, .font = FontStyle::Bold}, TopRect(-92, 840, 46))) {
  // A row keeps a reference to its entry, so the entries must outlive the dialog.
  for (const LotteryExchangeEntry& entry : GetEntries()) AddRow(panel, entry);
  CreateText(panel, "ExchangeHintText", kHint, {.size = 24}, TopLeft(40, 792, 840, 40));
  Button& close = CreateDialogButton(panel, "ExchangeCloseButton", "关闭", kButtonColor, TopRect(-846, 260, 72));
  close.SetAction([this] { Hide(); });
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

// Moves the dialog in front of its siblings but rewrites nothing.
void LotteryExchangeDialog::Show() {
  Object().BringToFront();
  SetActive(true);
}

void LotteryExchangeDialog::Display(const PlayerState& state) const {
  pointsText_.SetText(Concat("当前积分：", FormatNumber(state.lottery.Counters().lotteryExchangePoints)));
  for (const auto& [entry, costText, button] : rows_) {
    costText.SetText(BuildCostText(state, entry));
    // The caption tells a completed exchange from an open one. Whether the button can be pressed
    // is a separate question, so an entry that is too dear still reads "兑换" but is disabled.
    SetButtonText(&button, IsExchangeCompleted(state, entry) ? "已兑换" : "兑换");
    button.SetInteractable(CanExchange(state, entry));
  }
}

void LotteryExchangeDialog::AddRow(SceneObject& panel, const LotteryExchangeEntry& entry) {
  const ImageStyle plate{.color = {1, 0.94F, 0.78F}, .outline = {.width = 1.5F}};
  // The count of rows so far sets the position, so this must come before the push_back: tops are
  // 144, 202, 260 and so on, with a gap of 6. Eleven rows end at 776; a twelfth would run into the
  // hint at 792.
  const Placement placement = TopLeft(40, 144 + 58 * static_cast<float>(rows_.size()), 840, 52);
  SceneObject& row = CreateImage(panel, Concat("ExchangeRow_", entry.itemId), plate, placement).Object();
  CreateText(row, "NameText", BuildNameText(entry), kNameStyle, TopLeft(18, 0, 320, 52));
  Label& costText = CreateText(row, "CostText", "", kCostStyle, TopLeft(350, 0, 320, 52));
  // Centred in the row's height, which the button would otherwise overhang.
  Button& button = CreateDialogButton(row, "ExchangeButton", "兑换", kButtonColor, TopLeft(690, 2, 130, 48));
  button.SetAction([this, itemId = entry.itemId] { exchangeRequested.Raise(itemId); });
  rows_.push_back({.entry = entry, .costText = costText, .button = button});
}

}  // namespace Halvenor
