#include "connected_device.h"
#include "save/save_data_validator.h"
#include "server/lottery_account.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;

/// The group of the pool that holds `prize`.
std::string TierOf(const InventoryItemGrant& prize) {
  static const std::vector<LotteryPrizeGroup> pool = LotteryService::BuildPrizeGroups();
  for (const LotteryPrizeGroup& group : pool) {
    for (const LotteryPrizeEntry& entry : group.entries) {
      if (entry.itemId == prize.itemId && entry.quantity == prize.quantity) return group.title;
    }
  }
  return "none";
}

PlayerState PlayerWithDraws(std::int64_t draws) {
  PlayerState state;
  state.TryCreateName("青岚", ManualClock());
  Counters counters = state.lottery.Counters();
  counters.lotteryDrawCount = counters.lotteryExchangePoints = draws;
  state.lottery.SetCounters(counters);
  return state;
}

bool MakesAValidSave(const Counters& counters) {
  PlayerState state = PlayerWithDraws(0);
  state.lottery.SetCounters(counters);
  return SaveDataValidator::TryValidateForLocalLoad(state.ToSaveData(ManualClock())).valid;
}

TEST(LotteryAccount, TheDiceChooseTheTierAndThenTheColumn) {
  const auto tierFor = [](ScriptedRandom dice) { return TierOf(LotteryAccount().Draw(dice)); };
  EXPECT_EQ(tierFor({1, 0}), "超稀有");
  EXPECT_EQ(tierFor({2, 0}), "稀有功法");
  EXPECT_EQ(tierFor({11, 0}), "稀有功法");
  EXPECT_EQ(tierFor({12, 94, 0}), "95%");
  EXPECT_EQ(tierFor({12, 95, 0}), "40%");
  EXPECT_EQ(tierFor({12, 135, 0}), "10%");
  EXPECT_EQ(tierFor({1000, 145, 0}), "5%");
}

TEST(LotteryAccount, AnUltraRarePrizeComesAtTheLatestEvery500Draws) {
  LotteryAccount account;
  SeededRandom dice(7);
  int sinceUltraRare = 0;
  int longestWait = 0;
  for (int draw = 0; draw < 3000; ++draw) {
    longestWait = std::max(longestWait, ++sinceUltraRare);
    if (TierOf(account.Draw(dice)) == "超稀有") sinceUltraRare = 0;
  }
  EXPECT_EQ(longestWait, 500);
  EXPECT_EQ(account.counters.lotteryExchangePoints, 3000);
  EXPECT_TRUE(MakesAValidSave(account.counters));
}

/// Always rolls the rare tier, and then its first or its last prize.
struct RareDice final : Random {
  bool last = false;

  std::int64_t Between(std::int64_t min, std::int64_t max) override { return max == 1000 ? 2 : last ? max : min; }
};

TEST(LotteryAccount, RareBooksRepeatOnlyOnceAllAreOwned) {
  PlayerState state = PlayerWithDraws(0);
  state.skills.TryLearnSkill("BiLuoFenXiaoGong", 5);
  state.inventory.TryAddInventoryItem(InventoryCategory::Tool, "tool:SkillBook:HunDunZhan:3", 1);
  LotteryAccount account;
  account.TakeIn(state);

  RareDice dice;
  for (const char* skill : {"XingHePo", "TaiGuShiShenJue", "TianDaoFaMai", "DaoYuanJiaChi", "BiLuoFenXiaoGong"}) {
    EXPECT_EQ(account.Draw(dice).itemId, Concat("tool:SkillBook:", skill, ":100"));
  }
  // A book that has been sold since counts as new again.
  account.TakeIn(state);
  EXPECT_EQ(account.Draw(dice).itemId, "tool:SkillBook:XingHePo:100");
}

TEST(LotteryAccount, ThePetJoinsThePoolAfter2000Draws) {
  LotteryAccount account;
  account.counters.fairyPetStage6PityProgress = 1999;
  RareDice dice;
  dice.last = true;
  EXPECT_NE(account.Draw(dice).itemId, kFairyPetStage6TokenItemId);
  EXPECT_EQ(account.Draw(dice).itemId, kFairyPetStage6TokenItemId);
}

TEST(LotteryAccount, CountersStayValidWhateverValidSavesArrive) {
  PlayerState boughtRealmToken = PlayerWithDraws(9000);
  boughtRealmToken.lottery.TrySpendLotteryExchangePoints(7000, LotteryExchangeKind::ExtremeRealmToken);
  PlayerState boughtGuardToken = PlayerWithDraws(8000);
  boughtGuardToken.lottery.TrySpendLotteryExchangePoints(8000, LotteryExchangeKind::GuardQuality8Token);
  PlayerState older;
  older.lottery.SetCounters(LotteryState::Migrate({.lotteryDrawCount = 20'000}));
  const std::vector saves{PlayerWithDraws(0), PlayerWithDraws(kMaxAmount), boughtRealmToken, boughtGuardToken, older};

  SeededRandom dice(1);
  for (const PlayerState& first : saves) {
    for (const PlayerState& second : saves) {
      LotteryAccount account;
      for (const PlayerState* save : {&first, &second}) {
        account.TakeIn(*save);
        account.Draw(dice);
        EXPECT_TRUE(MakesAValidSave(account.counters)) << WriteJson(account.counters);
      }
    }
  }
}

using OnlineLottery = ServerTest;

TEST_F(OnlineLottery, ShowsThePoolThatItDrawsFrom) {
  const LotteryOnlineConfigResult config = player.Run(player.lottery.FetchConfig());
  ASSERT_EQ(config.prizeGroups.size(), 6);
  EXPECT_EQ(config.prizeGroups[0].entries.back().displayProbability, "0.1%");

  const LotteryOnlineDrawResult result = player.Draw(10);
  ASSERT_EQ(result.rewards.size(), 10);
  ASSERT_EQ(result.rewardLines.size(), 10);
  for (const InventoryItemGrant& prize : result.rewards) EXPECT_NE(TierOf(prize), "none");
  for (const int count : {-1, 0, 2, 1000}) EXPECT_FALSE(player.Draw(count).success);
  EXPECT_EQ(player.Draw(1).state.lotteryDrawCount, 11);
}

TEST_F(OnlineLottery, AnUploadBringsItsSpendingAndTheDrawsThatTheServerLacks) {
  player.state = PlayerWithDraws(3000);
  ASSERT_TRUE(player.Upload().success);
  // The answer to these ten never reaches the save.
  player.Run(player.lottery.Draw(player.state, 10));
  ASSERT_TRUE(player.state.lottery.TrySpendLotteryExchangePoints(3000, LotteryExchangeKind::GuardQuality7Token));
  ASSERT_TRUE(player.Upload().success);

  player.Draw(1);
  EXPECT_EQ(player.Counters().lotteryDrawCount, 3011);
  EXPECT_EQ(player.Counters().lotteryExchangePoints, 11);
  EXPECT_TRUE(player.state.lottery.IsSoldOut(LotteryExchangeKind::GuardQuality7Token));
}

}  // namespace
}  // namespace Halvenor
