/*
 * Shows the prize pool, the latest reward and the player's tickets and points. The constructor
 * picks the layout: with a pool area it sets up cards, a balance line and an exchange button,
 * otherwise it writes the rare prizes as plain text. Draws are only requested by event, and their
 * results come back through DisplayOnlineDrawResult. Exchanges run here against the bound player,
 * and their results take the same path. The stored reward outlasts a refresh, which redraws the
 * balance, the exchange rows and the reward from current data.
 */
#include "panels/lottery_panel.h"

#include <sstream>

#include "base/number_format.h"
#include "base/text.h"
#include "panels/item_descriptions.h"
#include "panels/lottery_look.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

constexpr TextStyle kTicketCountStyle{
    .size = 30, .font = FontStyle::Bold, .alignment = Alignment::MiddleRight, .wrap = false, .bestFitMinSize = 20};

// Splits at line breaks and drops empty lines: "a\n\nb" gives "a" and "b".
std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

LotteryPanel::LotteryPanel(SceneObject& object, Parts parts)
    : PlayerWindow(object),
      parts_(std::move(parts)),
      detailDialog_(PrizeDetailDialog::Create(object)),
      exchangeDialog_(LotteryExchangeDialog::Create(object)) {
  // Reads `parts_`, because `parts` has been moved from by now.
  if (parts_.prizePoolText != nullptr) {
    FillPoolArea(*parts_.prizePoolText->Object().Parent());
  } else {
    SetText(parts_.rarePrizeText, LotteryService::BuildRarePrizeText());
  }
}

// Hides the base's one-argument Bind, so that the skill table comes along with the state. Both are
// kept by pointer and must outlive their use here. The base's Bind ends by calling this class's
// Refresh.
void LotteryPanel::Bind(PlayerState& state, const SkillConfig& skills) {
  skills_ = &skills;
  PlayerWindow::Bind(state);
}

void LotteryPanel::Refresh() {
  RefreshBalance();
  RefreshRewardTexts();
}

void LotteryPanel::SetPrizeGroups(std::span<const LotteryPrizeGroup> groups) {
  if (!prizeCards_) return;
  if (groups.empty()) {
    // The list need not outlive the call, since each card copies its prize.
    prizeCards_->Fill(LotteryService::BuildPrizeGroups());
  } else {
    prizeCards_->Fill(groups);
  }
}

void LotteryPanel::SetDrawButtonsInteractable(bool interactable) const {
  SetInteractable(parts_.drawOneButton, interactable);
  SetInteractable(parts_.drawTenButton, interactable);
}

void LotteryPanel::DisplayOnlineDrawResult(const LotteryActionResult& result) {
  // A failure or a blank text leaves the stored reward alone, yet the refresh below still runs and
  // updates the balance. Lines given by the result are preferred; otherwise the text is split into
  // lines.
  if (result.succeeded && !IsBlank(result.rewardText)) {
    latestRewardText_ = result.rewardText;
    latestRewardLines_ = result.rewardLines.empty() ? NonEmptyLines(result.rewardText) : result.rewardLines;
  }
  Refresh();
}

void LotteryPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.drawOneButton, [this] { lotteryDrawRequested.Raise(1); });
  OnClick(parts_.drawTenButton, [this] { lotteryDrawRequested.Raise(10); });
  OnClick(exchangeButton_, [this] {
    // Brings the points, prices and buttons up to date before the dialog appears, as its Show
    // doesn't.
    Refresh();
    exchangeDialog_.Show();
  });
  Listen(exchangeDialog_.exchangeRequested, [this](std::string_view itemId) { Exchange(itemId); });
  Refresh();
}

// Closes both dialogs with the panel, so neither is still open when the panel comes back.
void LotteryPanel::OnDisable() {
  detailDialog_.Hide();
  exchangeDialog_.Hide();
}

void LotteryPanel::FillPoolArea(SceneObject& poolArea) {
  SetText(parts_.prizePoolText, LotteryService::BuildPrizePoolText());
  if (parts_.rarePrizeText != nullptr) parts_.rarePrizeText->Object().Parent()->SetActive(false);

  // The list must exist before SetPrizeGroups, which does nothing without it. The empty list then
  // fills in the built-in pool, so there are cards before any other list is set.
  prizeCards_.emplace(poolArea, [this](const LotteryPrizeEntry& prize) { ShowPrizeDetail(prize); });
  SetPrizeGroups({});
  // An older layout has the pool as columns of text, and may have the other two parts already.
  for (const auto& child : poolArea.Children()) {
    if (child->Name().starts_with("PrizeColumnText_")) child->SetActive(false);
  }
  // A label or button found by name is reused, otherwise it is built; either way it gets the same
  // place. The label ends at 720, and the button runs from 744 to 894, the least width of the pool
  // area.
  lotteryTicketCountText_ = poolArea.Find<Label>("LotteryTicketCountText");
  if (lotteryTicketCountText_ == nullptr)
    lotteryTicketCountText_ = &CreateText(poolArea, "LotteryTicketCountText", "", kTicketCountStyle);
  SetTopLeft(lotteryTicketCountText_, 220, 18, 500, 44);

  const ButtonStyle style{.background = {.color = LotteryLook::kButtonColor},
                          .caption = {.size = 30, .font = FontStyle::Bold, .color = kWhite}};
  exchangeButton_ = poolArea.Find<Button>("LotteryExchangeButton");
  if (exchangeButton_ == nullptr) exchangeButton_ = &CreateButton(poolArea, "LotteryExchangeButton", "兑换", style, {});
  SetTopLeft(exchangeButton_, 744, 18, 150, 44);
}

void LotteryPanel::RefreshBalance() const {
  const PlayerState& state = Player();
  const std::int64_t tickets = state.inventory.GetInventoryItemQuantity(InventoryCategory::Tool, kLotteryTicketItemId);
  const std::int64_t points = state.lottery.Counters().lotteryExchangePoints;
  SetText(lotteryTicketCountText_, Concat("抽奖券：", FormatNumber(tickets), "  积分：", FormatNumber(points)));
  // The dialog is refreshed from the same state, so its points agree with those on the panel.
  exchangeDialog_.Display(state);
}

void LotteryPanel::RefreshRewardTexts() const {
  // The single text stands in while there are no lines, or no labels to put them in.
  RuntimeUi::SetActive(parts_.pendingRewardText, latestRewardLines_.empty() || parts_.rewardItemTexts.empty());
  SetText(parts_.pendingRewardText, OrDefault(latestRewardText_, "暂无中奖物品"));
  for (std::size_t i = 0; i < parts_.rewardItemTexts.size(); ++i) {
    // With 3 lines and 10 labels, labels 0 to 2 are shown, and 3 to 9 are hidden and emptied, so
    // no earlier reward stays behind.
    const bool used = i < latestRewardLines_.size();
    RuntimeUi::SetActive(parts_.rewardItemTexts[i], used);
    SetText(parts_.rewardItemTexts[i], used ? latestRewardLines_[i] : "");
  }
}

void LotteryPanel::ShowPrizeDetail(const LotteryPrizeEntry& prize) const {
  // Passes the player as a pointer, which is null before binding; the text builder accepts that,
  // as it does a null skill table.
  detailDialog_.Show(InventoryRuleService::GetItemDisplayName(prize.category, prize.itemId),
                     BuildPrizeDetailText(prize, skills_, BoundPlayer()));
}

void LotteryPanel::Exchange(std::string_view itemId) {
  // No row is interactable without a state.
  const LotteryActionResult result = LotteryExchangeService::TryExchange(*BoundPlayer(), itemId);
  // The panel is up to date before the event goes out, so listeners see the new balance and
  // reward.
  DisplayOnlineDrawResult(result);
  lotteryActionCompleted.Raise(result);
}

}  // namespace Halvenor
