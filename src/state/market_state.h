#pragma once

#include <bitset>

namespace Halvenor {

/// Which of the market's one-time rewards have been claimed. Ids outside the market are ignored.
class MarketState {
 public:
  static constexpr int kRewardCount = 14;

  bool IsMarketRewardClaimed(int rewardId) const {
    return IsRewardId(rewardId) && claimed_[static_cast<std::size_t>(rewardId)];
  }

  void MarkMarketRewardClaimed(int rewardId) {
    if (IsRewardId(rewardId)) claimed_.set(static_cast<std::size_t>(rewardId));
  }

  static bool IsRewardId(int rewardId) { return rewardId >= 0 && rewardId < kRewardCount; }

  bool operator==(const MarketState&) const = default;

 private:
  std::bitset<kRewardCount> claimed_;
};

}  // namespace Halvenor
