#include <gmock/gmock.h>

#include "base/text.h"
#include "scene/lottery_window.h"
#include "scene/market_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LotteryWindow : public UiFixture {
 protected:
  void Open() {
    panel.Bind(state, ShippedTables().skills);
    panel.Show();
  }

  void ShowTenPrizes() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) lines.push_back(Concat("高级升星包·远古 x", i));
    panel.DisplayOnlineDrawResult({ActionResult::Ok("抽奖成功"), Join(lines, "\n")});
  }

  PlayerState state = NewPlayer();
  LotteryPanel& panel = BuildLotteryPanel(root);
};

TEST_F(LotteryWindow, AsksForDrawsAndKeepsAllTenPrizesThroughAFailure) {
  std::vector<int> draws;
  const Subscription listener = panel.lotteryDrawRequested.Subscribe([&](int count) { draws.push_back(count); });
  GiveTool(state, kLotteryTicketItemId, 12);
  Open();
  EXPECT_TRUE(Shows("抽奖券：12  积分：0"));
  EXPECT_TRUE(Shows("暂无中奖物品"));
  Click("DrawOneButton");
  Click("DrawTenButton");
  EXPECT_THAT(draws, ElementsAre(1, 10));

  ShowTenPrizes();
  panel.DisplayOnlineDrawResult({ActionResult::Fail("抽奖券不足")});
  EXPECT_FALSE(Shows("暂无中奖物品"));
  for (int i = 1; i <= 10; ++i) EXPECT_THAT(ScreenTexts(), testing::Contains(Concat("高级升星包·远古 x", i)));
}

TEST_F(LotteryWindow, ShowsTheServersPoolWithADetailForEachPrize) {
  Open();
  const std::vector<LotteryPrizeGroup> groups{
      {.title = "限定",
       .entries = {{.itemId = "tool:CultivationBoost50xCard", .quantity = 2, .displayProbability = "3%"}}}};
  panel.SetPrizeGroups(groups);
  EXPECT_FALSE(Shows("超稀有"));
  EXPECT_TRUE(Shows("50倍修为卡\nx2  3%"));
  Click("PrizeCard_tool:CultivationBoost50xCard");
  EXPECT_EQ(TextAt("BodyText"),
            "名称：50倍修为卡\n类型：道具\n数量：2\n概率：3%\n\n说明：在修炼圣墟中获得修为数量翻50倍。");
  TapOutside();
  EXPECT_FALSE(IsVisible("PrizeDetailDialog"));
  panel.SetPrizeGroups({});
  EXPECT_TRUE(Shows("超稀有"));
}

TEST_F(LotteryWindow, OffersOnlyWhatThePointsAndThePetAllow) {
  std::vector<std::string> results;
  const Subscription listener =
      panel.lotteryActionCompleted.Subscribe([&](const auto& result) { results.push_back(result.message); });
  state.fairyPet.stage = 6;
  state.lottery.SetCounters({.lotteryExchangePoints = 8'000});
  Open();
  Click("LotteryExchangeButton");
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:FairyPetStage6Token/ExchangeButton"));
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:GuardQuality9Token/ExchangeButton"));
  Click("ExchangeRow_tool:GuardQuality7Token/ExchangeButton");
  EXPECT_THAT(results, ElementsAre("兑换成功"));
  EXPECT_TRUE(Shows("当前积分：5000"));
  EXPECT_EQ(TextAt("ExchangeRow_tool:GuardQuality7Token/ExchangeButton"), "已兑换");
  EXPECT_EQ(TextAt("ExchangeRow_tool:GuardQuality8Token/CostText"), "需要积分：5000（已折扣）");
}

TEST_F(LotteryWindow, WorksUnboundAndWithoutAPoolArea) {
  panel.Show();
  Click("LotteryExchangeButton");
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:LotteryHighPrimordialUpgradePackage/ExchangeButton"));

  SceneObject& object = root.AddChild("Bare");
  auto& bare =
      object.Add<LotteryPanel>(LotteryPanel::Parts{.rarePrizeText = &RuntimeUi::CreateText(object, "Rare", "", {})});
  bare.Bind(state, ShippedTables().skills);
  bare.SetPrizeGroups({});
  bare.SetDrawButtonsInteractable(false);
  EXPECT_EQ(TextAt("Bare/Rare"), LotteryService::BuildRarePrizeText());
}

TEST_F(LotteryWindow, NoLabelIsClipped) {
  const auto check = [this](std::string_view name) {
    EXPECT_THAT(ClippedLabels(), IsEmpty()) << name;
    Shot(Concat("lottery_", name));
  };
  Open();
  check("new");
  state = LatePlayer();
  ShowTenPrizes();
  check("late");
  Click("PrizeCard_tool:SkillBook:XingHePo:100");
  check("detail");
  TapOutside();
  check("rare");
  Click("LotteryExchangeButton");
  check("exchange");
}

TEST_F(LotteryWindow, TheExchangeButtonsSitInsideTheirRows) {
  Open();
  Click("LotteryExchangeButton");
  for (const LotteryExchangeEntry& entry : LotteryExchangeService::GetEntries()) {
    const std::string row = Concat("ExchangeRow_", entry.itemId);
    const Rect button = BoundsOf(row + "/ExchangeButton");
    EXPECT_EQ(Intersection(button, BoundsOf(row)), button) << row;
  }
}

class MarketWindow : public UiFixture {
 protected:
  PlayerState state = NewPlayer();
  MarketPanel& panel = BuildMarketPanel(root);
  std::vector<std::string> results;
  Subscription listener =
      panel.rewardClaimed.Subscribe([this](const auto& result) { results.push_back(result.message); });
};

TEST_F(MarketWindow, ClaimsARewardOnceAndOnlyFromItsRealmOn) {
  panel.Bind(state);
  panel.Show();
  for (const char* slot : {"RewardSlot_0", "RewardSlot_0", "RewardSlot_13"}) Click(Concat(slot, "/ClaimButton"));
  EXPECT_THAT(results, ElementsAre("领取成功"));
  EXPECT_EQ(state.crystals, 100'000'000);
  EXPECT_EQ(TextAt("RewardSlot_0/ClaimButton"), "已领取");
  EXPECT_EQ(TextAt("RewardSlot_13/ClaimButton"), "境界不足");
}

TEST_F(MarketWindow, WorksUnboundAndHidesSlotsWithoutAReward) {
  panel.Show();
  Click("RewardSlot_0/ClaimButton");
  EXPECT_THAT(results, ElementsAre("数据异常"));

  SceneObject& object = root.AddChild("Bare");
  MarketPanel::Parts parts{.rewardSlots = std::vector<MarketPanel::RewardSlotBinding>(15)};
  parts.rewardSlots.back().titleText = &RuntimeUi::CreateText(object.AddChild("Extra"), "TitleText", "", {});
  object.Add<MarketPanel>(parts).Bind(state);
  EXPECT_FALSE(IsVisible("Bare/Extra"));
}

TEST_F(MarketWindow, NoLabelIsClipped) {
  panel.Bind(state);
  panel.Show();
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  Shot("market_new");
  state = LatePlayer();
  panel.Refresh();
  Click("RewardSlot_13/ClaimButton");
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  Shot("market_late");
}

}  // namespace
}  // namespace Halvenor
