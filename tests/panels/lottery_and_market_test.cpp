/*
 * Tests how the lottery and market windows behave: what they announce, what they enable, and what
 * their labels say after clicks. Each fixture owns a new player and a panel built under the shared
 * root, and a test changes the player directly before it opens or refreshes the window. The
 * lottery panel asks for draws through an event and is handed the outcome, so the tests play the
 * part of the server. The market panel settles a claim on the bound player itself and announces
 * the result.
 */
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

  // Gives each prize its own quantity, 1 to 10, so that the loss of any one of the ten can be
  // noticed.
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
  // The panel only reports how many draws are wanted. No prize appears until
  // DisplayOnlineDrawResult is called.
  const Subscription listener = panel.lotteryDrawRequested.Subscribe([&](int count) { draws.push_back(count); });
  GiveTool(state, kLotteryTicketItemId, 12);
  Open();
  EXPECT_TRUE(Shows("抽奖券：12  积分：0"));
  EXPECT_TRUE(Shows("暂无中奖物品"));
  Click("DrawOneButton");
  Click("DrawTenButton");
  EXPECT_THAT(draws, ElementsAre(1, 10));

  ShowTenPrizes();
  // A failed result without any prize text must not wipe the prizes already on show.
  panel.DisplayOnlineDrawResult({ActionResult::Fail("抽奖券不足")});
  EXPECT_FALSE(Shows("暂无中奖物品"));
  // Contains compares whole labels, so "x1" isn't satisfied by the label that ends in "x10".
  for (int i = 1; i <= 10; ++i) EXPECT_THAT(ScreenTexts(), testing::Contains(Concat("高级升星包·远古 x", i)));
}

TEST_F(LotteryWindow, ShowsTheServersPoolWithADetailForEachPrize) {
  Open();
  // A pool from the server replaces the built-in one, whose 超稀有 group disappears. The empty list
  // at the end of the test brings the built-in pool back.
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

TEST_F(LotteryWindow, TellsWhichBooksSettleSeveralEnemiesAndHowMany) {
  // Each book has the tip expected at the end of its detail text. An empty tip marks a book that
  // settles a single enemy. The full book spirit multiplies the count by ten: 3 becomes 30 and 2
  // becomes 20.
  const std::pair<std::string_view, std::string_view> books[] = {
      {"TaiCangZhenShiGong",
       "\n\n抽奖提示：这是群攻功法。\n触发并击杀当前敌人时，可一次结算多个同类敌人（禁地不生效）。\n"
       "黄阶示例：一次结算3个；书灵100%后可结算30个。"},
      {"XingHePo",
       "\n\n抽奖提示：这是群攻功法。\n触发并击杀当前敌人时，可一次结算多个同类敌人（禁地不生效）。\n"
       "黄阶示例：一次结算2个；书灵100%后可结算20个。"},
      {"HunDunZhan", ""},
  };
  Open();
  for (const auto& [skill, tip] : books) {
    // The number at the end of the item id is the rate, which the detail shows as 修炼效率：100%.
    const std::string card = Concat("PrizeCard_tool:SkillBook:", skill, ":100");
    // Compares two truth values, so the tag must be present on a book with a tip and absent from
    // one without.
    EXPECT_EQ(TextAt(card).find("\n群攻功法\n") != std::string::npos, !tip.empty()) << skill;
    Click(card);
    const std::string detail = TextAt("BodyText");
    EXPECT_THAT(detail, testing::HasSubstr("\n\n说明：使用后学习该功法。\n修炼效率：100%\n"));
    // With an empty tip this requires the text to stop at the sentence before it, which proves
    // that no tip was added.
    EXPECT_THAT(detail, testing::EndsWith(Concat("同品质全部拥有后才会重复。", tip)));
    TapOutside();
  }
}

TEST_F(LotteryWindow, OffersOnlyWhatThePointsAndThePetAllow) {
  std::vector<std::string> results;
  const Subscription listener =
      panel.lotteryActionCompleted.Subscribe([&](const auto& result) { results.push_back(result.message); });
  // The stage 6 token costs 8000, which the player has, so its button is disabled because of the
  // pet. The quality 9 token is disabled because it costs 10000.
  state.fairyPet.stage = 6;
  state.lottery.SetCounters({.lotteryExchangePoints = 8'000});
  Open();
  Click("LotteryExchangeButton");
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:FairyPetStage6Token/ExchangeButton"));
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:GuardQuality9Token/ExchangeButton"));
  Click("ExchangeRow_tool:GuardQuality7Token/ExchangeButton");
  EXPECT_THAT(results, ElementsAre("兑换成功"));
  // 8000 - 3000 = 5000 points remain. The quality 8 token has also dropped from 8000 to 5000, by
  // the 3000 just paid for quality 7.
  EXPECT_TRUE(Shows("当前积分：5000"));
  EXPECT_EQ(TextAt("ExchangeRow_tool:GuardQuality7Token/ExchangeButton"), "已兑换");
  EXPECT_EQ(TextAt("ExchangeRow_tool:GuardQuality8Token/CostText"), "需要积分：5000（已折扣）");
}

TEST_F(LotteryWindow, WorksUnboundAndWithoutAPoolArea) {
  panel.Show();
  Click("LotteryExchangeButton");
  EXPECT_FALSE(IsInteractable("ExchangeRow_tool:LotteryHighPrimordialUpgradePackage/ExchangeButton"));

  SceneObject& object = root.AddChild("Bare");
  // With no area for cards, the pool is written as plain text into the one label supplied. The
  // calls that follow must also cope with the missing buttons.
  auto& bare =
      object.Add<LotteryPanel>(LotteryPanel::Parts{.rarePrizeText = &RuntimeUi::CreateText(object, "Rare", "", {})});
  bare.Bind(state, ShippedTables().skills);
  bare.SetPrizeGroups({});
  bare.SetDrawButtonsInteractable(false);
  EXPECT_EQ(TextAt("Bare/Rare"),
            "稀有功法\n"
            "混沌斩        修炼效率100%   1%\n"
            "太古弑神诀      修炼效率100%   1%\n"
            "天道伐脉        修炼效率100%   1%\n"
            "道源加持        修炼效率100%   1%\n"
            "太古妖皇仙宠        新抽满2000次后可抽   1%");
}

TEST_F(LotteryWindow, NoLabelIsClipped) {
  const auto check = [this](std::string_view name) {
    EXPECT_THAT(ClippedLabels(), IsEmpty()) << name;
    Shot(Concat("lottery_", name));
  };
  Open();
  check("new");
  state = LatePlayer();
  // Besides filling the prize list, this makes the panel show the player assigned above, as no
  // Bind or Refresh follows the assignment.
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
    // The overlap equals the button only if the whole button lies within its row.
    EXPECT_EQ(Intersection(button, BoundsOf(row)), button) << row;
  }
}

class MarketWindow : public UiFixture {
 protected:
  PlayerState state = NewPlayer();
  MarketPanel& panel = BuildMarketPanel(root);
  // Declared before the listener that writes to it, so it is constructed first and destroyed last.
  std::vector<std::string> results;
  Subscription listener =
      panel.rewardClaimed.Subscribe([this](const auto& result) { results.push_back(result.message); });
};

TEST_F(MarketWindow, ClaimsARewardOnceAndOnlyFromItsRealmOn) {
  panel.Bind(state);
  panel.Show();
  // Three clicks but one result: neither the repeated claim nor the slot whose realm is too high
  // announces anything. The crystals confirm that the reward was paid once.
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
  // Slot 14, the last of the fifteen, has no reward and is the only one given a label. Binding
  // must hide that label's parent, and must accept fourteen slots with no parts.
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
