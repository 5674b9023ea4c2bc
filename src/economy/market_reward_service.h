#pragma once

#include <span>
#include <string>

#include "state/player_state.h"

namespace Halvenor {

using MarketRewardResult = ActionResult;

enum class MarketRewardStatus { Available, InsufficientRealm, Claimed };

struct MarketRewardDefinition {
  int id = 0;
  std::string_view title;
  /// -1 for a reward that anyone may claim.
  int requiredBigRealmIndex = -1;
  std::int64_t cultivation = 0;
  std::int64_t lotteryTickets = 0;
  std::int64_t crystals = 0;

  bool HasRealmRequirement() const { return requiredBigRealmIndex >= 0; }
};

}  // namespace Halvenor

/// The market's one-time rewards for reaching a realm.
namespace Halvenor::MarketRewardService {

/// In the order of their ids.
std::span<const MarketRewardDefinition> Rewards();

MarketRewardStatus GetStatus(const PlayerState& state, const MarketRewardDefinition& reward);
MarketRewardResult TryClaim(PlayerState& state, int rewardId);

/// What the reward gives, one line a kind.
std::string BuildRewardText(const MarketRewardDefinition& reward);
std::string BuildRequirementText(const MarketRewardDefinition& reward);

}  // namespace Halvenor::MarketRewardService
