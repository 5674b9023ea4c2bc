#include "online/lottery_records.h"
#include "scripted_device.h"

namespace Halvenor {
namespace {

using Rewards = std::vector<RedeemRewardGrant>;
using testing::ElementsAre;

constexpr std::int64_t kFullInventory = Inventory::kCapacity * InventoryRuleService::kMaxStackAmount;

RedeemRewardGrant Herb(std::int64_t quantity) { return {"InventoryItem", 2, "灵芝", quantity}; }

HttpResponse Offer(const Rewards& rewards, std::string token = "T") {
  return Said(WriteJson(RedeemPreviewResponse{.success = true, .previewToken = std::move(token), .rewards = rewards}));
}

TEST(RedeemCodeClient, ClaimsNothingThatCannotBeApplied) {
  ScriptedDevice device;
  EXPECT_FALSE(device.Run(device.redeem.Redeem(device.state, "　")).success);
  for (const HttpResponse& preview : {
           Offer({}),
           Offer({Herb(1)}, " "),
           Offer({Herb(kFullInventory), Herb(1)}),
           Offer({Herb(kMaxAmount), Herb(kMaxAmount)}),
           Offer({{"InventoryItem", 3, "灵芝", 1}}),
           Offer({{"InventoryItem", 0, "tool:Unknown", 1}}),
           Offer({{"Gold", 0, "", 1}}),
       }) {
    EXPECT_EQ(device.Run(device.redeem.Redeem(device.state, "gift"), {preview}).message, "兑换码错误") << preview.body;
  }
}

TEST(RedeemCodeClient, ReportsWhatTheClaimSays) {
  ScriptedDevice device;
  const auto redeem = [&](const HttpResponse& claim) {
    return device.Run(device.redeem.Redeem(device.state, "gift"), {Offer({Herb(1)}), claim});
  };
  EXPECT_EQ(redeem(Offer({Herb(2)})).rewards.at(0).quantity, 2);
  EXPECT_FALSE(redeem(Offer({Herb(kMaxAmount)})).success);
  EXPECT_FALSE(redeem(Said("")).success);
  EXPECT_TRUE(redeem(Said(R"({"errorCode":"CLIENT_VERSION_UNSUPPORTED"})", 426)).IsClientVersionUnsupported());
}

TEST(RedeemCodeClient, AppliesAndListsRewardsAllOrNothing) {
  PlayerState state;
  state.cultivation = kMaxAmount - 1;
  const Rewards rewards{{"cultivation", 0, "", 100}, {"CRYSTALS", 0, "", 25'000}, {"Crystals", 0, "", -9}, Herb(3)};
  ASSERT_TRUE(RedeemCodeClient::ApplyRewards(state, rewards));
  EXPECT_EQ(state.cultivation, kMaxAmount);
  EXPECT_EQ(state.crystals, 25'000);
  EXPECT_EQ(state.inventory.GetInventoryItemQuantity(InventoryCategory::Herb, "灵芝"), 3);
  EXPECT_EQ(RedeemCodeClient::BuildRewardSummary(rewards), "成功使用\n获得：修为 100、晶石 2.5万、灵芝x3");
  EXPECT_EQ(RedeemCodeClient::BuildRewardSummary(Rewards{Herb(0)}), "成功使用");

  const PlayerState before = state;
  EXPECT_FALSE(RedeemCodeClient::ApplyRewards(state, Rewards{{"Crystals", 0, "", 1}, Herb(kFullInventory)}));
  EXPECT_EQ(state, before);
}

TEST(LotteryOnlineClient, ConvertsADrawWhateverItsStatus) {
  ScriptedDevice device;
  const auto draw = [&](const HttpResponse& answer) {
    return device.Run(device.lottery.Draw(device.state, 1), {answer});
  };
  const auto result = draw(Said(R"({"success":true,"rewardLines":["a"],"lotteryState":{"lotteryDrawCount":4},
      "rewards":[{"category":-1,"itemId":"x","quantity":-5},null,{"category":2,"itemId":"y","quantity":6}]})",
                                500));
  ASSERT_TRUE(result.success);
  EXPECT_THAT(result.rewardLines, ElementsAre("a"));
  EXPECT_THAT(result.rewards, ElementsAre(InventoryItemGrant{.itemId = "x"}, InventoryItemGrant{},
                                          InventoryItemGrant{InventoryCategory::Herb, "y", 6}));
  EXPECT_EQ(result.state, ServerLotteryStateSnapshot{.lotteryDrawCount = 4});

  const auto conflict = draw(Said(R"({"errorCode":"SAVE_CODE_CONFLICT"})", 409));
  EXPECT_TRUE(conflict.IsDeviceRebound());
  EXPECT_EQ(conflict.message, "");
}

TEST(LotteryOnlineClient, RefusesAPoolTooLargeToShow) {
  ScriptedDevice device;
  LotteryConfigResponse config{.success = true, .prizeGroups = std::vector<LotteryPrizeGroupResponse>(1000)};
  EXPECT_TRUE(device.Run(device.lottery.FetchConfig(), {Said(WriteJson(config))}).success);
  config.prizeGroups[0].entries.emplace_back();
  EXPECT_FALSE(device.Run(device.lottery.FetchConfig(), {Said(WriteJson(config))}).success);
}

}  // namespace
}  // namespace Halvenor
