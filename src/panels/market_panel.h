#pragma once

#include <vector>

#include "economy/market_reward_service.h"
#include "panels/player_window.h"

namespace Halvenor {

/// The market's one-time rewards, each with a button to claim it.
class MarketPanel : public PlayerWindow {
 public:
  struct RewardSlotBinding {
    /// Its parent is the slot, which is hidden when there is no reward for it.
    Label* titleText = nullptr;
    Label* requirementText = nullptr;
    Label* rewardText = nullptr;
    Button* claimButton = nullptr;
    Label* buttonText = nullptr;
  };

  struct Parts {
    Button* closeButton = nullptr;
    /// In the order of the rewards.
    std::vector<RewardSlotBinding> rewardSlots{};
  };

  MarketPanel(SceneObject& object, Parts parts) : PlayerWindow(object), parts_(std::move(parts)) {}

  /// Raised for refused claims too.
  Event<MarketRewardResult> rewardClaimed;

  void Refresh() override;

 private:
  void OnEnable() override;
  void RefreshSlot(const RewardSlotBinding& slot, const MarketRewardDefinition& reward) const;
  void HandleClaimClicked(int rewardId);

  Parts parts_;
};

}  // namespace Halvenor
