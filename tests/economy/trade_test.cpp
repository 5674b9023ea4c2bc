/*
 * Follows goods and currencies through selling, opening packages, exchanging lottery points and
 * claiming market rewards. The tests build a player state, call a service and then check both the
 * message and what the state gained or kept, above all after a refusal. Several run as one story
 * in which points, bag space and claimed items carry over from step to step, so moving a call
 * changes the later results. Three table tests instead fix the whole content and order of the
 * exchange list, the reward list and the lottery's prize groups.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "economy/inventory_sell_service.h"
#include "economy/lottery_exchange_service.h"
#include "economy/lottery_package_service.h"
#include "economy/lottery_service.h"
#include "economy/market_reward_service.h"
#include "support/sample_players.h"

namespace Halvenor {
namespace {

using enum EquipmentMaterialType;

TEST(Selling, OnlyBooksAndDesolateMaterialsHaveAPrice) {
  const std::pair<Material, std::int64_t> cases[] = {
      {AmplificationOre, 10'000}, {MortalDustStone, 6'000}, {ForestWoodSpirit, 7'500},
      {DesolateRockCore, 9'000},  {DivineStone, 50'000},    {DropMaterialType::HardStoneCore, 0},
  };
  for (const auto& [material, price] : cases) {
    PlayerState state;
    state.inventory.TryAddMaterial(material, 3);
    // Asking for zero pieces tells the two refusals apart: an item without a price is turned down
    // before the quantity is looked at.
    EXPECT_EQ(InventorySellService::TrySellSlot(state, 0, 0).Message(), price > 0 ? "出售数量错误" : "该物品不可出售");
    // A request for more than is held sells what is there, so 99 sells the three pieces.
    InventorySellService::TrySellSlot(state, 0, 99);
    EXPECT_EQ(state.crystals, 3 * price);
    EXPECT_EQ(state.inventory.GetMaterial(material), price > 0 ? 0 : 3);
  }
}

TEST(Selling, BatchAndAutomaticSalesTakeOnlyRatedBooksBelowTheThreshold) {
  using namespace InventorySellService;
  PlayerState state;
  // One book just below the threshold, one exactly on it and one without a rating in its id.
  for (const auto* id : {"tool:SkillBook:XingHePo:49", "tool:SkillBook:XingHePo:50", "tool:SkillBook:XingHePo"})
    GiveTool(state, id, 2);
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 101).Message(), "出售数量错误");
  // The two books rated 49 go for 10,000 each. Those rated 50 are not below 50, and the unrated
  // ones are left alone too, as the next two calls show.
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 50).crystalsGained, 20'000);
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 50).Message(), "没有符合条件的功法书");
  // The id has to match in full: the rated books share its beginning but stay, so two are sold and
  // not four.
  EXPECT_EQ(TrySellAllMatching(state, InventoryCategory::Tool, "tool:SkillBook:XingHePo").quantity, 2);

  // Automatic selling is off until the player turns it on, so no result comes back although 30 is
  // a low rating.
  EXPECT_FALSE(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:30", 1));
  state.skills.SetSkillBookAutoSellSettings(true, 50);
  EXPECT_FALSE(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:50", 1));
  EXPECT_EQ(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:30", 1)->trainingRate, 30);
  // Two books at 49, two unrated and one at 30 make five at 10,000. The calls that refused have
  // added nothing.
  EXPECT_EQ(state.crystals, 50'000);
}

TEST(Packages, GiveWhatTheyDescribe) {
  SeededRandom random(1);
  PlayerState state;
  // Starts from an empty state each time, so the package lies in slot 0 and whatever is found
  // afterwards came out of it.
  const auto open = [&](std::string_view id, std::int64_t held, std::int64_t wanted) {
    state = {};
    GiveTool(state, id, held);
    return LotteryPackageService::TryUse(state, *state.inventory.TryGetInventorySlot(0), wanted, random).message;
  };
  EXPECT_EQ(LotteryPackageService::BuildPackageDescription(kCrystalPackageItemId), "晶石包\n使用后获得 5000万 晶石。");
  // Asking for 99 opens the three that are held: 3 × 5000万 = 1.5亿.
  EXPECT_EQ(open(kCrystalPackageItemId, 3, 99), "获得晶石 1.5亿");
  // Comparing the whole state shows that the packages are used up and nothing but crystals was
  // added.
  EXPECT_EQ(state, PlayerState{.crystals = 150'000'000});
  // Asking for zero still opens one, so a single package's 5500万 comes out although three are
  // held.
  EXPECT_EQ(open(kHighCultivationPackageItemId, 3, 0), "获得修为 5500万");
  EXPECT_EQ(open(kUpgradePackageItemId, 1, 1), "使用成功");
  // 20,000 over twelve materials is 1,666 each with 8 left over, and the first eight in the list
  // take one more. These two are the eighth and the ninth, on either side of that line.
  EXPECT_EQ(state.inventory.GetMaterial(RidgeStoneMarrow), 1667);
  EXPECT_EQ(state.inventory.GetMaterial(ForestWoodSpirit), 1666);
  EXPECT_EQ(open(kMediumPrimordialUpgradePackageItemId, 1, 1), "使用成功");
  // Nine stacks are the nine materials; the opened package has left the bag.
  EXPECT_EQ(state.inventory.Stacks().size(), 9U);
  // A million packages would bring 50 trillion materials, more than the bag can take. The opening
  // is then refused as a whole and no package is lost.
  EXPECT_EQ(open(kHighPrimordialUpgradePackageItemId, 1'000'000, 1'000'000), "背包空间不足");
  EXPECT_EQ(CountTool(state, kHighPrimordialUpgradePackageItemId), 1'000'000);
}

TEST(Packages, AnOldViewDoesNotUseUpTheSlotsNewItem) {
  SeededRandom random(1);
  PlayerState state;
  GiveTool(state, kAdvancePackageItemId);
  // The view is kept on purpose while the bag changes beneath it, like a window that has not been
  // refreshed.
  const InventorySlotView view = *state.inventory.TryGetInventorySlot(0);
  EXPECT_TRUE(LotteryPackageService::TryUse(state, view, 1, random).succeeded);
  // Using the only package emptied its slot for the new materials. The second use must notice that
  // the view's item is gone, not take from whatever lies there now.
  EXPECT_EQ(LotteryPackageService::TryUse(state, view, 1, random).message, "道具不足");
  // One package spreads 5,000 over four materials, 1,250 each. Any other amount would mean that
  // the second call had given or taken something.
  EXPECT_EQ(state.inventory.GetMaterial(DivineStone), 1250);
}

TEST(Exchange, GuardTokensAreSoldOnceAndDiscountTheHigherOnes) {
  using namespace LotteryExchangeService;
  PlayerState state{.fairyPet = {.stage = 6}};
  // Exactly enough for the four purchases below: 50 + 3,000 + 5,000 + 2,000 = 10,050.
  state.lottery.SetCounters({.lotteryExchangePoints = 10'050});
  // The reference is used to the end of the test, so the entry has to outlive the call that
  // returned the list.
  const LotteryExchangeEntry& ninth = GetEntries().back();
  // The points would cover this token's 8,000, so the refusal comes from the pet's stage alone.
  EXPECT_EQ(TryExchange(state, kFairyPetStage6TokenItemId).message, "当前仙宠已达到该阶，无法兑换");
  EXPECT_EQ(TryExchange(state, kFairyPetStage7TokenItemId).message, "抽奖积分不足");
  EXPECT_EQ(TryExchange(state, kHighPrimordialUpgradePackageItemId).rewardText, "高级升星包·远古 x2");
  EXPECT_EQ(BuildCostText(state, ninth), "需要积分：1万");
  EXPECT_TRUE(TryExchange(state, kGuardQuality7TokenItemId).succeeded);
  // The 3,000 paid for the seventh token comes off the ninth: 10,000 - 3,000 = 7,000.
  EXPECT_EQ(BuildCostText(state, ninth), "需要积分：7000（已折扣）");
  EXPECT_EQ(TryExchange(state, kGuardQuality7TokenItemId).message, "该道具已兑换");
  // The eighth costs 8,000 less the same 3,000. With 7,000 points left, this succeeds only because
  // of the discount.
  EXPECT_TRUE(TryExchange(state, kGuardQuality8TokenItemId).succeeded);
  // Entries that are not guard tokens keep their full price.
  EXPECT_EQ(BuildCostText(state, GetEntries().front()), "需要积分：1.3万");

  FillBag(state);
  // A full bag must stop the exchange before any points are taken, because the 2,000 still there
  // are just what the ninth costs.
  EXPECT_EQ(TryExchange(state, ninth.itemId).message, "背包空间不足");
  state.inventory = {};
  EXPECT_TRUE(TryExchange(state, ninth.itemId).succeeded);
  EXPECT_EQ(BuildCostText(state, ninth), "已兑换");
  EXPECT_EQ(state.lottery.Counters().lotteryExchangePoints, 0);
  EXPECT_EQ(state.lottery.Counters().lotteryExchangeSpentPoints, 10'050);
}

TEST(Exchange, SellsElevenToolsAtTheirPrices) {
  struct Row {
    std::string_view itemId;
    std::int64_t cost;
    int targetFairyPetStage;
    std::int64_t quantity;
  };
  // The ids are spelled out instead of using the constants, so a changed constant is noticed. The
  // pet stage is 0 for tools that are not tied to one.
  const Row rows[] = {
      {"tool:BreakLimitRealmToken", 13'000, 0, 1}, {"tool:ExtremeRealmToken", 7'000, 0, 1},
      {"tool:BookSpirit100Percent", 5'000, 0, 1},  {"tool:EquipmentSoul100Percent", 5'000, 0, 1},
      {"tool:CaveSpirit100Percent", 5'000, 0, 1},  {"tool:FairyPetStage6Token", 8'000, 6, 1},
      {"tool:FairyPetStage7Token", 13'000, 7, 1},  {"tool:LotteryHighPrimordialUpgradePackage", 50, 0, 2},
      {"tool:GuardQuality7Token", 3'000, 0, 1},    {"tool:GuardQuality8Token", 8'000, 0, 1},
      {"tool:GuardQuality9Token", 10'000, 0, 1},
  };
  const auto entries = LotteryExchangeService::GetEntries();
  ASSERT_EQ(entries.size(), std::size(rows));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(entries[i].itemId, row.itemId) << i;
    EXPECT_EQ(entries[i].cost, row.cost) << row.itemId;
    EXPECT_EQ(entries[i].targetFairyPetStage, row.targetFairyPetStage) << row.itemId;
    EXPECT_EQ(entries[i].quantity, row.quantity) << row.itemId;
  }
}

TEST(Market, HoldsFourteenRewardsUnlockedByBigRealms) {
  struct Row {
    std::string_view title;
    int requiredBigRealmIndex;
    std::int64_t crystals, cultivation, lotteryTickets;
  };
  // The first reward asks for big realm -1, which lies below any index and so leaves it open from
  // the start. It is also the one that pays crystals.
  const Row rows[] = {
      {"新人福利", -1, 100'000'000, 300'000, 10}, {"神识归元", 5, 0, 50'000'000, 10},
      {"天尊古尊", 12, 0, 200'000'000, 30},       {"天帝极巅", 16, 0, 600'000'000, 60},
      {"千劫渡厄", 21, 0, 2'000'000'000, 90},     {"逆转轮回", 25, 0, 5'000'000'000, 120},
      {"界帝域尊", 31, 0, 9'000'000'000, 160},    {"不朽圆满", 37, 0, 15'000'000'000, 200},
      {"远古极道", 43, 0, 30'000'000'000, 300},   {"帝君至高", 47, 0, 60'000'000'000, 500},
      {"鸿蒙帝尊", 53, 0, 110'000'000'000, 800},  {"万界道尊", 58, 0, 180'000'000'000, 1300},
      {"混沌道祖", 64, 0, 300'000'000'000, 1800}, {"大道始祖", 69, 0, 500'000'000'000, 2000},
  };
  const auto rewards = MarketRewardService::Rewards();
  ASSERT_EQ(rewards.size(), std::size(rows));
  for (std::size_t id = 0; id < rewards.size(); ++id) {
    const Row& row = rows[id];
    // The id has to equal the position in the list, since claims name a reward by this number.
    EXPECT_EQ(rewards[id].id, static_cast<int>(id));
    EXPECT_EQ(rewards[id].title, row.title) << id;
    EXPECT_EQ(rewards[id].requiredBigRealmIndex, row.requiredBigRealmIndex) << row.title;
    EXPECT_EQ(rewards[id].crystals, row.crystals) << row.title;
    EXPECT_EQ(rewards[id].cultivation, row.cultivation) << row.title;
    EXPECT_EQ(rewards[id].lotteryTickets, row.lotteryTickets) << row.title;
  }
}

TEST(LotteryPool, ShowsTheRarestFirstThenTheFourColumnsThenTheRare) {
  const auto entry = [](std::string_view itemId, std::int64_t quantity, std::string_view probability) {
    return LotteryPrizeEntry{
        .itemId = std::string(itemId), .quantity = quantity, .displayProbability = std::string(probability)};
  };
  // The books in the pool are all rated 100, so the rating is added here and the lists hold just
  // the skill names.
  const auto books = [&](std::initializer_list<std::string_view> skills, std::string_view probability) {
    std::vector<LotteryPrizeEntry> entries;
    for (const std::string_view skill : skills)
      entries.push_back(entry(Concat("tool:SkillBook:", skill, ":100"), 1, probability));
    return entries;
  };
  LotteryPrizeGroup ultraRare{"超稀有",
                              books({"HongMengGuiYiJue", "TaiCangZhenShiGong", "JiMieFenTianJing", "WanJieBuMieTi",
                                     "YouYuanShiDaoDian", "QianKunDingXuanGong", "LunHuiDuEZhang", "WuWangShengDaoShu"},
                                    "0.1%")};
  ultraRare.entries.push_back(entry("tool:CultivationBoost100xCard", 1, "0.1%"));
  LotteryPrizeGroup rare{
      "稀有功法",
      books({"BiLuoFenXiaoGong", "XingHePo", "HunDunZhan", "TaiGuShiShenJue", "TianDaoFaMai", "DaoYuanJiaChi"}, "1%")};
  for (const char* id : {"tool:CultivationBoost30xCard", "tool:CultivationBoost50xCard", "tool:FairyPetStage6Token"})
    rare.entries.push_back(entry(id, 1, "1%"));

  // The four numbers are the quantities in the 95%, 40%, 10% and 5% columns, and 0 means that the
  // item is missing there. The order of the rows becomes the order within each column.
  const std::pair<std::string_view, std::array<std::int64_t, 4>> columnRows[] = {
      {"tool:LotteryCrystalPackage", {1, 5, 10, 20}},
      {"tool:LotteryUpgradePackage", {1, 5, 10, 20}},
      {"tool:LotteryAdvancePackage", {1, 5, 10, 20}},
      {"tool:LotteryLowCultivationPackage", {1, 0, 0, 0}},
      {"tool:LotteryLowPrimordialUpgradePackage", {0, 1, 0, 0}},
      {"tool:LotteryMediumCultivationPackage", {0, 5, 0, 0}},
      {"tool:LotteryMediumPrimordialUpgradePackage", {0, 0, 5, 0}},
      {"tool:LotteryHighCultivationPackage", {0, 0, 10, 0}},
      {"tool:LotteryHighPrimordialUpgradePackage", {0, 0, 0, 10}},
      {"tool:LotteryMassiveCultivationPackage", {0, 0, 0, 20}},
      {"tool:CultivationBoost10xCard", {0, 0, 0, 1}},
      {"tool:EquipmentSoul", {10, 30, 50, 100}},
      {"tool:BookSpirit", {10, 30, 50, 100}},
      {"tool:CaveSpirit", {10, 30, 50, 100}},
  };
  std::vector<LotteryPrizeGroup> expected{ultraRare, {"95%"}, {"40%"}, {"10%"}, {"5%"}, rare};
  for (const auto& [itemId, quantities] : columnRows) {
    for (std::size_t column = 0; column < quantities.size(); ++column) {
      // Group 0 holds the rarest prizes, so column 0 goes to group 1. The medium cultivation
      // package with {0, 5, 0, 0} lands in the 40% group alone, five at a time. Column entries
      // carry no probability of their own because the group's title shows it.
      if (quantities[column] > 0) expected[column + 1].entries.push_back(entry(itemId, quantities[column], ""));
    }
  }
  EXPECT_EQ(LotteryService::BuildPrizeGroups(), expected);
}

TEST(Market, EachRewardIsClaimedOnceFromItsRealmOn) {
  using namespace MarketRewardService;
  // Realm 19 is the last one before big realm 5, which the second reward asks for and which begins
  // at 20.
  PlayerState state{.realm = {.index = 19}};
  EXPECT_EQ(BuildRewardText(Rewards()[0]), "晶石 1亿\n修为 30万\n抽奖券 10张");
  // Ids run from 0 to 13, so 14 is the first that does not exist.
  EXPECT_EQ(TryClaim(state, 14).message, "奖励不存在");
  EXPECT_EQ(TryClaim(state, 1).message, "境界不足");
  state.realm.index = 20;
  FillBag(state);
  // A claim without room for the tickets must neither pay nor count as made, or the next one would
  // fail.
  EXPECT_EQ(TryClaim(state, 1).message, "背包空间不足");
  state.inventory = {};
  EXPECT_EQ(TryClaim(state, 1).message, "领取成功");
  EXPECT_EQ(TryClaim(state, 1).message, "已领取");
  // Exactly one payment: the claim refused for space and the repeated one have added no
  // cultivation.
  EXPECT_EQ(state.cultivation, 50'000'000);
  EXPECT_EQ(CountTool(state, kLotteryTicketItemId), 10);
  state.realm.ResetRealmProgress();
  // Going back to the start of the realms does not reopen a reward, since a claim weighs more than
  // the missing realm.
  EXPECT_EQ(GetStatus(state, Rewards()[1]), MarketRewardStatus::Claimed);
}

}  // namespace
}  // namespace Halvenor
