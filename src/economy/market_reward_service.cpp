/*
 * Hands out the market's rewards from a fixed table and tells whether a player can claim them.
 * GetStatus and TryClaim make the same two tests in the same order, first the claimed mark in the
 * market state and then the realm, so a listed reward reported as available can fail only for want
 * of bag space.
 */
#include "economy/market_reward_service.h"

#include "base/number_format.h"
#include "base/text.h"
#include "catalog/realm_config.h"

namespace Halvenor::MarketRewardService {
namespace {

// Id, title, realm, cultivation, tickets and, for the first alone, crystals.
constexpr auto kRewards = std::to_array<MarketRewardDefinition>({
    {0, "新人福利", -1, 300'000, 10, 100'000'000},
    {1, "神识归元", 5, 50'000'000, 10},
    {2, "天尊古尊", 12, 200'000'000, 30},
    {3, "天帝极巅", 16, 600'000'000, 60},
    {4, "千劫渡厄", 21, 2'000'000'000, 90},
    {5, "逆转轮回", 25, 5'000'000'000, 120},
    {6, "界帝域尊", 31, 9'000'000'000, 160},
    {7, "不朽圆满", 37, 15'000'000'000, 200},
    {8, "远古极道", 43, 30'000'000'000, 300},
    {9, "帝君至高", 47, 60'000'000'000, 500},
    {10, "鸿蒙帝尊", 53, 110'000'000'000, 800},
    {11, "万界道尊", 58, 180'000'000'000, 1'300},
    {12, "混沌道祖", 64, 300'000'000'000, 1'800},
    {13, "大道始祖", 69, 500'000'000'000, 2'000},
});
// The table and the number of rewards in MarketState must change together. TryClaim hands a
// reward's id to RowAt as its row, so the ids have to run from 0 in the order of the rows.
static_assert(kRewards.size() == MarketState::kRewardCount);

bool MeetsRequirement(const PlayerState& state, const MarketRewardDefinition& reward) {
  // The player's index counts stages, not big realms: a reward for big realm 5 opens at index 5 *
  // kStagesPerRealm.
  return !reward.HasRealmRequirement() || state.realm.index >= kStagesPerRealm * reward.requiredBigRealmIndex;
}

}  // namespace

std::span<const MarketRewardDefinition> Rewards() { return kRewards; }

MarketRewardStatus GetStatus(const PlayerState& state, const MarketRewardDefinition& reward) {
  if (state.market.IsMarketRewardClaimed(reward.id)) return MarketRewardStatus::Claimed;
  return MeetsRequirement(state, reward) ? MarketRewardStatus::Available : MarketRewardStatus::InsufficientRealm;
}

MarketRewardResult TryClaim(PlayerState& state, int rewardId) {
  const MarketRewardDefinition* reward = RowAt(kRewards, rewardId);
  if (reward == nullptr) return ActionResult::Fail("奖励不存在");
  if (state.market.IsMarketRewardClaimed(rewardId)) return ActionResult::Fail("已领取");
  if (!MeetsRequirement(state, *reward)) return ActionResult::Fail("境界不足");
  // The tickets go first because adding them is the step that can fail. With a full bag the
  // function returns before crystals or cultivation are paid, and the reward stays unclaimed.
  if (!state.inventory.TryAddInventoryItem(InventoryCategory::Tool, kLotteryTicketItemId, reward->lotteryTickets)) {
    return ActionResult::Fail("背包空间不足");
  }

  state.crystals += reward->crystals;
  state.cultivation += reward->cultivation;
  state.market.MarkMarketRewardClaimed(rewardId);
  return ActionResult::Ok("领取成功");
}

// An amount of 0 gets no line: reward 0 lists crystals, cultivation and tickets, while reward 1
// lists only the last two.
std::string BuildRewardText(const MarketRewardDefinition& reward) {
  std::vector<std::string> lines;
  if (reward.crystals > 0) lines.push_back(Concat("晶石 ", FormatNumber(reward.crystals)));
  if (reward.cultivation > 0) lines.push_back(Concat("修为 ", FormatNumber(reward.cultivation)));
  if (reward.lotteryTickets > 0) lines.push_back(Concat("抽奖券 ", FormatNumber(reward.lotteryTickets), "张"));
  return Join(lines, "\n");
}

// The title doubles as the name of the required realm, so rewording a title changes this text too.
std::string BuildRequirementText(const MarketRewardDefinition& reward) {
  return reward.HasRealmRequirement() ? Concat("需要 ", reward.title) : "无门槛";
}

}  // namespace Halvenor::MarketRewardService
