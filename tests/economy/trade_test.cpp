#include <gtest/gtest.h>

#include "economy/inventory_sell_service.h"
#include "economy/lottery_exchange_service.h"
#include "economy/lottery_package_service.h"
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
    EXPECT_EQ(InventorySellService::TrySellSlot(state, 0, 0).Message(), price > 0 ? "出售数量错误" : "该物品不可出售");
    InventorySellService::TrySellSlot(state, 0, 99);
    EXPECT_EQ(state.crystals, 3 * price);
    EXPECT_EQ(state.inventory.GetMaterial(material), price > 0 ? 0 : 3);
  }
}

TEST(Selling, BatchAndAutomaticSalesTakeOnlyRatedBooksBelowTheThreshold) {
  using namespace InventorySellService;
  PlayerState state;
  for (const auto* id : {"tool:SkillBook:XingHePo:49", "tool:SkillBook:XingHePo:50", "tool:SkillBook:XingHePo"})
    GiveTool(state, id, 2);
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 101).Message(), "出售数量错误");
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 50).crystalsGained, 20'000);
  EXPECT_EQ(TrySellSkillBooksBelowTrainingRate(state, 50).Message(), "没有符合条件的功法书");
  EXPECT_EQ(TrySellAllMatching(state, InventoryCategory::Tool, "tool:SkillBook:XingHePo").quantity, 2);

  EXPECT_FALSE(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:30", 1));
  state.skills.SetSkillBookAutoSellSettings(true, 50);
  EXPECT_FALSE(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:50", 1));
  EXPECT_EQ(TryAutoSellGrantedSkillBook(state, "tool:SkillBook:XingHePo:30", 1)->trainingRate, 30);
  EXPECT_EQ(state.crystals, 50'000);
}

TEST(Packages, GiveWhatTheyDescribe) {
  SeededRandom random(1);
  PlayerState state;
  const auto open = [&](std::string_view id, std::int64_t held, std::int64_t wanted) {
    state = {};
    GiveTool(state, id, held);
    return LotteryPackageService::TryUse(state, *state.inventory.TryGetInventorySlot(0), wanted, random).message;
  };
  EXPECT_EQ(LotteryPackageService::BuildPackageDescription(kCrystalPackageItemId), "晶石包\n使用后获得 5000万 晶石。");
  EXPECT_EQ(open(kCrystalPackageItemId, 3, 99), "获得晶石 1.5亿");
  EXPECT_EQ(state, PlayerState{.crystals = 150'000'000});
  EXPECT_EQ(open(kHighCultivationPackageItemId, 3, 0), "获得修为 5500万");
  EXPECT_EQ(open(kUpgradePackageItemId, 1, 1), "使用成功");
  EXPECT_EQ(state.inventory.GetMaterial(RidgeStoneMarrow), 1667);
  EXPECT_EQ(state.inventory.GetMaterial(ForestWoodSpirit), 1666);
  EXPECT_EQ(open(kMediumPrimordialUpgradePackageItemId, 1, 1), "使用成功");
  EXPECT_EQ(state.inventory.Stacks().size(), 9U);
  EXPECT_EQ(open(kHighPrimordialUpgradePackageItemId, 1'000'000, 1'000'000), "背包空间不足");
  EXPECT_EQ(CountTool(state, kHighPrimordialUpgradePackageItemId), 1'000'000);
}

TEST(Packages, AnOldViewDoesNotUseUpTheSlotsNewItem) {
  SeededRandom random(1);
  PlayerState state;
  GiveTool(state, kAdvancePackageItemId);
  const InventorySlotView view = *state.inventory.TryGetInventorySlot(0);
  EXPECT_TRUE(LotteryPackageService::TryUse(state, view, 1, random).succeeded);
  EXPECT_EQ(LotteryPackageService::TryUse(state, view, 1, random).message, "道具不足");
  EXPECT_EQ(state.inventory.GetMaterial(DivineStone), 1250);
}

TEST(Exchange, GuardTokensAreSoldOnceAndDiscountTheHigherOnes) {
  using namespace LotteryExchangeService;
  PlayerState state{.fairyPet = {.stage = 6}};
  state.lottery.SetCounters({.lotteryExchangePoints = 10'050});
  const LotteryExchangeEntry& ninth = GetEntries().back();
  EXPECT_EQ(TryExchange(state, kFairyPetStage6TokenItemId).message, "当前仙宠已达到该阶，无法兑换");
  EXPECT_EQ(TryExchange(state, kFairyPetStage7TokenItemId).message, "抽奖积分不足");
  EXPECT_EQ(TryExchange(state, kHighPrimordialUpgradePackageItemId).rewardText, "高级升星包·远古 x2");
  EXPECT_EQ(BuildCostText(state, ninth), "需要积分：1万");
  EXPECT_TRUE(TryExchange(state, kGuardQuality7TokenItemId).succeeded);
  EXPECT_EQ(BuildCostText(state, ninth), "需要积分：7000（已折扣）");
  EXPECT_EQ(TryExchange(state, kGuardQuality7TokenItemId).message, "该道具已兑换");
  EXPECT_TRUE(TryExchange(state, kGuardQuality8TokenItemId).succeeded);
  EXPECT_EQ(BuildCostText(state, GetEntries().front()), "需要积分：1.3万");

  FillBag(state);
  EXPECT_EQ(TryExchange(state, ninth.itemId).message, "背包空间不足");
  state.inventory = {};
  EXPECT_TRUE(TryExchange(state, ninth.itemId).succeeded);
  EXPECT_EQ(BuildCostText(state, ninth), "已兑换");
  EXPECT_EQ(state.lottery.Counters().lotteryExchangePoints, 0);
  EXPECT_EQ(state.lottery.Counters().lotteryExchangeSpentPoints, 10'050);
}

TEST(Market, EachRewardIsClaimedOnceFromItsRealmOn) {
  using namespace MarketRewardService;
  PlayerState state{.realm = {.index = 19}};
  EXPECT_EQ(BuildRewardText(Rewards()[0]), "晶石 1亿\n修为 30万\n抽奖券 10张");
  EXPECT_EQ(TryClaim(state, 14).message, "奖励不存在");
  EXPECT_EQ(TryClaim(state, 1).message, "境界不足");
  state.realm.index = 20;
  FillBag(state);
  EXPECT_EQ(TryClaim(state, 1).message, "背包空间不足");
  state.inventory = {};
  EXPECT_EQ(TryClaim(state, 1).message, "领取成功");
  EXPECT_EQ(TryClaim(state, 1).message, "已领取");
  EXPECT_EQ(state.cultivation, 50'000'000);
  EXPECT_EQ(CountTool(state, kLotteryTicketItemId), 10);
  state.realm.ResetRealmProgress();
  EXPECT_EQ(GetStatus(state, Rewards()[1]), MarketRewardStatus::Claimed);
}

}  // namespace
}  // namespace Halvenor
