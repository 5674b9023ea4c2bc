/*
 * Tests the clients for redeem codes and the lottery against scripted answers. A redemption first
 * asks for a preview, checks that its rewards could be applied, and only then claims them; what
 * the claim returns is the result. A draw is a single request, and its outcome reaches the player
 * only through a separate call. Because a run expects exactly one request per scripted answer, the
 * number of answers also states how far a client may go.
 */
#include "online/lottery_records.h"
#include "scripted_device.h"
#include "support/sample_players.h"

namespace Halvenor {
namespace {

using Rewards = std::vector<RedeemRewardGrant>;
using testing::ElementsAre;

// The most units the inventory can hold, with each slot at its largest stack. One unit more no
// longer fits.
constexpr std::int64_t kFullInventory = Inventory::kCapacity * InventoryRuleService::kMaxStackAmount;

// Category 2 is the herb category, as the checks on the inventory below confirm.
RedeemRewardGrant Herb(std::int64_t quantity) { return {"InventoryItem", 2, "灵芝", quantity}; }

// Serves as a preview and as a claim, since both carry success and a list of rewards. The default
// token is not blank, so a preview is refused for its token only where a test passes another.
HttpResponse Offer(const Rewards& rewards, std::string token = "T") {
  return Said(WriteJson(RedeemPreviewResponse{.success = true, .previewToken = std::move(token), .rewards = rewards}));
}

TEST(RedeemCodeClient, ClaimsNothingThatCannotBeApplied) {
  ScriptedDevice device;
  // The code is a single full-width space, which counts as blank. No answer is supplied, so
  // nothing may be sent.
  EXPECT_FALSE(device.Run(device.redeem.Redeem(device.state, "　")).success);
  // Each preview is the only answer, so a claim sent after it would fail the run. In order they
  // offer no reward, a blank token, one unit more than fits, two amounts far too large together, a
  // category that does not match the item, an unknown tool and an unknown type.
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
  // The preview is always acceptable here, so the outcome depends on the claim alone.
  const auto redeem = [&](const HttpResponse& claim) {
    return device.Run(device.redeem.Redeem(device.state, "gift"), {Offer({Herb(1)}), claim});
  };
  // The preview offered one herb and the claim granted two, and the claim is what counts.
  EXPECT_EQ(redeem(Offer({Herb(2)})).rewards.at(0).quantity, 2);
  // The claim's rewards are checked again, because it may grant more than the preview showed.
  EXPECT_FALSE(redeem(Offer({Herb(kMaxAmount)})).success);
  EXPECT_FALSE(redeem(Said("")).success);
  // The body is read for its error code even when the status reports a failure.
  EXPECT_TRUE(redeem(Said(R"({"errorCode":"CLIENT_VERSION_UNSUPPORTED"})", 426)).IsClientVersionUnsupported());
}

TEST(RedeemCodeClient, AppliesAndListsRewardsAllOrNothing) {
  PlayerState state;
  // One below the limit, so the reward of 100 can add only 1. Cultivation stops at its limit and
  // the rewards still succeed, unlike items that do not fit.
  state.cultivation = kMaxAmount - 1;
  // The type is matched without regard to case. The negative amount is skipped, so crystals stay
  // at 25,000 and the summary does not list it.
  const Rewards rewards{{"cultivation", 0, "", 100}, {"CRYSTALS", 0, "", 25'000}, {"Crystals", 0, "", -9}, Herb(3)};
  ASSERT_TRUE(RedeemCodeClient::ApplyRewards(state, rewards));
  EXPECT_EQ(state.cultivation, kMaxAmount);
  EXPECT_EQ(state.crystals, 25'000);
  EXPECT_EQ(state.inventory.GetInventoryItemQuantity(InventoryCategory::Herb, "灵芝"), 3);
  // The summary gives the amounts granted, not those that took effect: it says 100 although
  // cultivation rose by 1. From 万, which is 10,000, amounts are shortened, so 25,000 becomes 2.5万.
  EXPECT_EQ(RedeemCodeClient::BuildRewardSummary(rewards), "成功使用\n获得：修为 100、晶石 2.5万、灵芝x3");
  // A reward of nothing gets no line, and without lines the second heading disappears too.
  EXPECT_EQ(RedeemCodeClient::BuildRewardSummary(Rewards{Herb(0)}), "成功使用");

  const PlayerState before = state;
  // Three herbs are already held, so a full inventory's worth no longer fits. The crystal comes
  // first in the list, so it must not remain when the herbs are refused.
  EXPECT_FALSE(RedeemCodeClient::ApplyRewards(state, Rewards{{"Crystals", 0, "", 1}, Herb(kFullInventory)}));
  EXPECT_EQ(state, before);
}

TEST(LotteryOnlineClient, ConvertsADrawWhateverItsStatus) {
  ScriptedDevice device;
  const auto draw = [&](const HttpResponse& answer) {
    return device.Run(device.lottery.Draw(device.state, 1), {answer});
  };
  // The status is 500 but the body reports success, and the body decides. A draw that took place
  // on the server must not be lost to the player.
  const auto result = draw(Said(R"({"success":true,"rewardLines":["a"],"lotteryState":{"lotteryDrawCount":4},
      "rewards":[{"category":-1,"itemId":"x","quantity":-5},null,{"category":2,"itemId":"y","quantity":6}]})",
                                500));
  ASSERT_TRUE(result.success);
  EXPECT_THAT(result.rewardLines, ElementsAre("a"));
  // The negative category and quantity fall back to their defaults while the id stays. The null
  // becomes an empty grant rather than vanishing, so later rewards keep their positions.
  EXPECT_THAT(result.rewards, ElementsAre(InventoryItemGrant{.itemId = "x"}, InventoryItemGrant{},
                                          InventoryItemGrant{InventoryCategory::Herb, "y", 6}));
  EXPECT_EQ(result.state, ServerLotteryStateSnapshot{.lotteryDrawCount = 4});

  const auto conflict = draw(Said(R"({"errorCode":"SAVE_CODE_CONFLICT"})", 409));
  EXPECT_TRUE(conflict.IsDeviceRebound());
  // The server sent no text, and the client adds none of its own here.
  EXPECT_EQ(conflict.message, "");
}

TEST(LotteryOnlineClient, RefusesAPoolTooLargeToShow) {
  ScriptedDevice device;
  // Groups and entries share one limit: 1000 empty groups are accepted, and a single entry added
  // to them makes 1001 and is refused.
  LotteryConfigResponse config{.success = true, .prizeGroups = std::vector<LotteryPrizeGroupResponse>(1000)};
  EXPECT_TRUE(device.Run(device.lottery.FetchConfig(), {Said(WriteJson(config))}).success);
  config.prizeGroups[0].entries.emplace_back();
  EXPECT_FALSE(device.Run(device.lottery.FetchConfig(), {Said(WriteJson(config))}).success);
}

/// A reward as the test reads it: type, category, id and quantity.
std::string Describe(const RedeemRewardGrant& reward) {
  return Concat(reward.type, ' ', reward.category, ' ', reward.itemId, ' ', reward.quantity);
}

TEST(RedeemCodeClient, ReadsEachRewardFromItsOwnKeys) {
  ScriptedDevice device;
  // The preview and the claim differ in item, category and quantity, so a result taken from the
  // wrong answer would show.
  const HttpResponse preview =
      Said(R"({"success":true,"previewToken":"T","rewards":[{"type":"InventoryItem","category":2,"itemId":"灵芝",)"
           R"("quantity":3}]})");
  const HttpResponse claim =
      Said(R"({"success":true,"claimId":9,"rewards":[{"type":"InventoryItem","category":0,"itemId":"tool:BookSpirit",)"
           R"("quantity":4},{"type":"Crystals","category":1,"itemId":"","quantity":25000}]})");
  const RedeemCodeResult result = device.Run(device.redeem.Redeem(device.state, "gift"), {preview, claim});
  ASSERT_EQ(result.rewards.size(), 2U);
  EXPECT_EQ(Describe(result.rewards[0]), "InventoryItem 0 tool:BookSpirit 4");
  // The two spaces surround an empty item id.
  EXPECT_EQ(Describe(result.rewards[1]), "Crystals 1  25000");
  // The tool's name is looked up from its id, while the herb in the earlier summary was shown by
  // the id itself.
  EXPECT_EQ(RedeemCodeClient::BuildRewardSummary(result.rewards), "成功使用\n获得：书灵x4、晶石 2.5万");
}

TEST(LotteryOnlineClient, ReadsEachPartOfADrawFromItsOwnKey) {
  ScriptedDevice device;
  // The draw has to be paid for when it is applied below, so the player needs tickets first.
  GiveTool(device.state, kLotteryTicketItemId, 3);
  // The counters from 11 upward are all different, so two keys read into each other's fields would
  // be noticed. The flags and token counts can only repeat 0 and 1.
  const HttpResponse answer = Said(
      R"({"success":true,"message":"m","errorCode":"","saveCode":"S","rewardLines":["a","b"],)"
      R"("rewards":[{"category":1,"itemId":"material:MortalJade","quantity":5},)"
      R"({"category":2,"itemId":"灵芝","quantity":6}],)"
      R"("lotteryState":{"lotteryDrawCount":50000,"ultraRareSkillPityClaimed":1,)"
      R"("ultraRareSkillPityResetMigrationVersion":11,"lotteryPityScheduleMigrationVersion":12,)"
      R"("ultraRareSkillPityDebt":13,"cultivationBoost100xPityDebt":14,"extremeRealmTokenPityDebt":15,)"
      R"("breakLimitRealmTokenPityDebt":16,"ultraRareSkillPityProgress":17,"cultivationBoost100xPityProgress":18,)"
      R"("extremeRealmTokenPityProgress":19,"breakLimitRealmTokenPityProgress":20,)"
      R"("fairyPetLotteryPityMigrationVersion":21,"fairyPetStage6PityProgress":22,"fairyPetStage7PityProgress":23,)"
      R"("lotteryExchangeMigrationVersion":24,"lotteryExchangePoints":25,"lotteryExchangeSpentPoints":17026,)"
      R"("lotteryExchangeDrawBaseline":27,"lotteryExchangeExtremeRealmTokenCount":1,)"
      R"("lotteryExchangeBreakLimitRealmTokenCount":0,"lotteryExchangeGuardQuality7TokenCount":1,)"
      R"("lotteryExchangeGuardQuality8TokenCount":0,"lotteryExchangeGuardQuality9TokenCount":1}})");
  const LotteryOnlineDrawResult result = device.Run(device.lottery.Draw(device.state, 1), {answer});
  ASSERT_TRUE(result.success);
  EXPECT_EQ(result.message, "m");
  EXPECT_EQ(result.saveCode, "S");
  EXPECT_THAT(result.rewardLines, ElementsAre("a", "b"));
  EXPECT_THAT(result.rewards, ElementsAre(InventoryItemGrant{InventoryCategory::Material, "material:MortalJade", 5},
                                          InventoryItemGrant{InventoryCategory::Herb, "灵芝", 6}));
  const ServerLotteryStateSnapshot counters{.lotteryDrawCount = 50'000,
                                            .ultraRareSkillPityClaimed = 1,
                                            .ultraRareSkillPityResetMigrationVersion = 11,
                                            .lotteryPityScheduleMigrationVersion = 12,
                                            .ultraRareSkillPityDebt = 13,
                                            .cultivationBoost100xPityDebt = 14,
                                            .extremeRealmTokenPityDebt = 15,
                                            .breakLimitRealmTokenPityDebt = 16,
                                            .ultraRareSkillPityProgress = 17,
                                            .cultivationBoost100xPityProgress = 18,
                                            .extremeRealmTokenPityProgress = 19,
                                            .breakLimitRealmTokenPityProgress = 20,
                                            .fairyPetLotteryPityMigrationVersion = 21,
                                            .fairyPetStage6PityProgress = 22,
                                            .fairyPetStage7PityProgress = 23,
                                            .lotteryExchangeMigrationVersion = 24,
                                            .lotteryExchangePoints = 25,
                                            .lotteryExchangeSpentPoints = 17'026,
                                            .lotteryExchangeDrawBaseline = 27,
                                            .lotteryExchangeExtremeRealmTokenCount = 1,
                                            .lotteryExchangeBreakLimitRealmTokenCount = 0,
                                            .lotteryExchangeGuardQuality7TokenCount = 1,
                                            .lotteryExchangeGuardQuality8TokenCount = 0,
                                            .lotteryExchangeGuardQuality9TokenCount = 1};
  EXPECT_EQ(result.state, counters);

  // Applying is one step for the price, the rewards and the counters. It needs the number of draws
  // to know how many tickets to take.
  EXPECT_TRUE(device.state.ApplyServerLotteryDraw(1, result.rewards, result.state));
  // The server's counters replace the player's own rather than being added to them.
  EXPECT_EQ(device.state.lottery.Counters(), counters);
  // Three tickets less one for the single draw.
  EXPECT_EQ(CountTool(device.state, kLotteryTicketItemId), 2);
  EXPECT_EQ(device.state.inventory.GetMaterial(EquipmentMaterialType::MortalJade), 5);
}

TEST(LotteryOnlineClient, ReadsEachPrizeOfThePoolFromItsOwnKeys) {
  ScriptedDevice device;
  // The second group has no entries key at all and must still appear, with an empty list.
  const HttpResponse answer =
      Said(R"({"success":true,"prizeGroups":[{"title":"稀有","entries":[{"category":1,"itemId":"material:MortalJade",)"
           R"("quantity":7,"displayProbability":"1%"},{"category":2,"itemId":"灵芝","quantity":8,)"
           R"("displayProbability":"2.5%"}]},{"title":"普通"}]})");
  const LotteryOnlineConfigResult result = device.Run(device.lottery.FetchConfig(), {answer});
  // Groups and entries keep the server's order, and the probabilities stay the text that was sent.
  EXPECT_THAT(result.prizeGroups,
              ElementsAre(LotteryPrizeGroup{.title = "稀有",
                                            .entries = {{InventoryCategory::Material, "material:MortalJade", 7, "1%"},
                                                        {InventoryCategory::Herb, "灵芝", 8, "2.5%"}}},
                          LotteryPrizeGroup{.title = "普通"}));
}

}  // namespace
}  // namespace Halvenor
