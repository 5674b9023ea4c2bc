/*
 * Shows the market's rewards in the slots of the layout and lets the player claim them. Slot and
 * reward are matched by index, and each refresh asks the service anew for the status, so the panel
 * keeps no record of claims.
 */
#include "panels/market_panel.h"

#include <algorithm>

namespace Halvenor {
namespace {

// Indexed by status, so the order must follow the values of MarketRewardStatus.
constexpr EnumArray<MarketRewardStatus, std::string_view, 3> kButtonLabels{{"领取", "境界不足", "已领取"}};

}  // namespace

void MarketPanel::Refresh() {
  const auto rewards = MarketRewardService::Rewards();
  for (std::size_t i = 0; i < parts_.rewardSlots.size(); ++i) {
    const RewardSlotBinding& slot = parts_.rewardSlots[i];
    // Five slots and three rewards leave slots 3 and 4 hidden.
    if (slot.titleText != nullptr) slot.titleText->Object().Parent()->SetActive(i < rewards.size());
    if (i < rewards.size()) RefreshSlot(slot, rewards[i]);
  }
}

void MarketPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  const auto rewards = MarketRewardService::Rewards();
  for (std::size_t i = 0; i < std::min(parts_.rewardSlots.size(), rewards.size()); ++i) {
    // Captures the reward's id by value, so the handler doesn't depend on `rewards` or the loop.
    OnClick(parts_.rewardSlots[i].claimButton, [this, id = rewards[i].id] { HandleClaimClicked(id); });
  }
  Refresh();
}

void MarketPanel::RefreshSlot(const RewardSlotBinding& slot, const MarketRewardDefinition& reward) const {
  const MarketRewardStatus status = MarketRewardService::GetStatus(Player(), reward);
  RuntimeUi::SetText(slot.titleText, reward.title);
  RuntimeUi::SetText(slot.requirementText, MarketRewardService::BuildRequirementText(reward));
  RuntimeUi::SetText(slot.rewardText, MarketRewardService::BuildRewardText(reward));
  RuntimeUi::SetInteractable(slot.claimButton, status == MarketRewardStatus::Available);
  RuntimeUi::SetText(slot.buttonText, kButtonLabels[status]);
}

// An unbound panel gets a failed result from Act. The slots are refreshed before the event, which
// goes out either way.
void MarketPanel::HandleClaimClicked(int rewardId) {
  const MarketRewardResult result = Act(&MarketRewardService::TryClaim, rewardId);
  Refresh();
  rewardClaimed.Raise(result);
}

}  // namespace Halvenor
