/*
 * Checks the lottery at two levels: LotteryAccount alone with scripted or seeded dice, then a real
 * server through ConnectedDevice. Scripted dice list the rolls that a draw takes, and the tests
 * then ask that none is left, which pins both the choice and the number of rolls. Seeded dice run
 * many draws, against odds worked out from the pool that the player is shown or against the
 * guarantee. The rest follows the draw, point and guarantee counters as saves are taken in, merged
 * with what the server holds and handed back.
 */
#include <cmath>
#include <map>

#include "connected_device.h"
#include "save/save_data_validator.h"
#include "server/lottery_account.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;

/// The group of the pool that holds `prize`.
std::string TierOf(const InventoryItemGrant& prize) {
  // Quantity has to match as well as id, because one item can stand in several columns:
  // LotteryCrystalPackage is in both the 95% and the 10% one.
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

TEST(LotteryAccount, TheDiceChooseThePrizeOrElseTheColumn) {
  const auto draw = [](std::int64_t petProgress, ScriptedRandom dice) {
    LotteryAccount account;
    account.counters.fairyPetStage6PityProgress = petProgress;
    const InventoryItemGrant prize = account.Draw(dice);
    EXPECT_TRUE(dice.Exhausted());
    return Concat(TierOf(prize), ' ', prize.itemId);
  };
  // A first roll below 9,000 gives the top group, below 89,000 the rare one, and beyond that a
  // column. The second roll then weighs the columns by their titles: 95 is the first past the 95%
  // column, 135 (95 + 40) the first past the 40% one, and 149 the last of 95 + 40 + 10 + 5 = 150.
  // The third picks the entry within the column.
  EXPECT_EQ(draw(0, {0}), "超稀有 tool:SkillBook:HongMengGuiYiJue:100");
  EXPECT_EQ(draw(0, {8'999}), "超稀有 tool:CultivationBoost100xCard");
  EXPECT_EQ(draw(0, {9'000}), "稀有功法 tool:SkillBook:BiLuoFenXiaoGong:100");
  EXPECT_EQ(draw(0, {88'999}), "稀有功法 tool:CultivationBoost50xCard");
  EXPECT_EQ(draw(0, {89'000, 0, 0}), "95% tool:LotteryCrystalPackage");
  EXPECT_EQ(draw(0, {98'999, 95, 5}), "40% tool:EquipmentSoul");
  EXPECT_EQ(draw(0, {999'999, 149, 8}), "5% tool:CaveSpirit");
  // After 2000 draws the pet takes its share from the columns.
  EXPECT_EQ(draw(1'999, {98'999, 0, 0}), "95% tool:LotteryCrystalPackage");
  // The pet's share ends at 98'999: the same roll gave a column one draw earlier, and 99'000 still
  // does.
  EXPECT_EQ(draw(2'000, {98'999}), "稀有功法 tool:FairyPetStage6Token");
  EXPECT_EQ(draw(2'000, {99'000, 135, 0}), "10% tool:LotteryCrystalPackage");
}

/// The share of a draw that the window promises each prize: its own chance where it shows one, and otherwise what
/// those leave, shared by the columns' titles and evenly within a column.
std::map<std::string, double> PromisedOdds(bool petMayBeDrawn) {
  // Two passes are needed, because a column's share depends on the final `rest` and on the sum of
  // the column titles. Were 0.9 left, the 95% column would get 0.9 * 0.95 / 1.5 = 0.57, split
  // evenly among its entries.
  std::vector<LotteryPrizeGroup> pool = LotteryService::BuildPrizeGroups();
  // Only the last group is searched for the pet token. With it gone, its chance stays in `rest`
  // and so falls to the columns.
  if (!petMayBeDrawn)
    std::erase_if(pool.back().entries, [](const auto& e) { return e.itemId == kFairyPetStage6TokenItemId; });
  const auto percentOf = [](const std::string& text) { return std::stod(text.substr(0, text.size() - 1)) / 100; };
  std::map<std::string, double> odds;
  double rest = 1;
  double columnWeights = 0;
  for (const LotteryPrizeGroup& group : pool) {
    for (const LotteryPrizeEntry& entry : group.entries) {
      if (entry.displayProbability.empty()) continue;
      odds[Concat(entry.itemId, " x", entry.quantity)] = percentOf(entry.displayProbability);
      rest -= percentOf(entry.displayProbability);
    }
    // A group counts as a column when its first entry shows no chance of its own; only then is its
    // title read as a percentage.
    if (group.entries.front().displayProbability.empty()) columnWeights += percentOf(group.title);
  }
  for (const LotteryPrizeGroup& group : pool) {
    for (const LotteryPrizeEntry& entry : group.entries) {
      if (!entry.displayProbability.empty()) continue;
      const double column = rest * percentOf(group.title) / columnWeights;
      odds[Concat(entry.itemId, " x", entry.quantity)] = column / static_cast<double>(group.entries.size());
    }
  }
  return odds;
}

// Empty for a prize that is not a book, by which the helpers below leave out cards and tokens.
std::string_view SkillOf(const InventoryItemGrant& book) {
  return InventoryRuleService::TryGetSkillBookInfo(book.itemId).value_or(SkillBookInfo{}).skillId;
}

/// The skills of the books in `prizes`, but the last book.
std::vector<std::string> AllButTheLastBook(const std::vector<InventoryItemGrant>& prizes) {
  std::vector<std::string> skills;
  for (const InventoryItemGrant& prize : prizes) {
    if (!SkillOf(prize).empty()) skills.emplace_back(SkillOf(prize));
  }
  // Needs at least one book in `prizes`, since pop_back on an empty vector is undefined.
  skills.pop_back();
  return skills;
}

std::string Key(const InventoryItemGrant& prize) { return Concat(prize.itemId, " x", prize.quantity); }

/// `odds` for a player who owns the books of `owned`: each owned book's share goes to the one book of its group that
/// they lack, which is the group's last.
std::map<std::string, double> WithOwnedBooks(std::map<std::string, double> odds,
                                             const std::vector<InventoryItemGrant>& group) {
  const std::vector<std::string> owned = AllButTheLastBook(group);
  const auto lacking = std::ranges::find_if(group, [&](const auto& prize) {
    return !SkillOf(prize).empty() && std::ranges::count(owned, SkillOf(prize)) == 0;
  });
  for (const InventoryItemGrant& prize : group) {
    if (SkillOf(prize).empty() || std::ranges::count(owned, SkillOf(prize)) == 0) continue;
    // Moves the share and leaves 0 behind, so the total is kept. With eight books at 0.1% each,
    // the last ends at 0.8%; the test drops the zeros before it counts prizes.
    odds[Key(*lacking)] += std::exchange(odds[Key(prize)], 0);
  }
  return odds;
}

TEST(LotteryAccount, DrawsEachPrizeAtTheOddsThatTheWindowShows) {
  constexpr int kDraws = 100'000;
  SeededRandom dice(2024);
  std::vector<std::string> allButOneBookOfEach = AllButTheLastBook(LotteryService::RareRewards());
  std::ranges::copy(AllButTheLastBook(LotteryService::UltraRareRewards()), std::back_inserter(allButOneBookOfEach));
  for (const auto& [petMayBeDrawn, owned] : {std::pair{false, false}, {true, false}, {true, true}}) {
    SCOPED_TRACE(Concat(petMayBeDrawn ? "with the pet" : "before the pet", owned ? ", lacking one book of each" : ""));
    std::map<std::string, double> promised = PromisedOdds(petMayBeDrawn);
    if (owned) {
      promised =
          WithOwnedBooks(WithOwnedBooks(promised, LotteryService::RareRewards()), LotteryService::UltraRareRewards());
    }
    std::map<std::string, int> drawn;
    LotteryAccount account;
    for (int draw = 0; draw < kDraws; ++draw) {
      // Ordinary draws only: the guarantees have a test of their own.
      account.counters.ultraRareSkillPityProgress = 0;
      account.counters.fairyPetStage6PityProgress = petMayBeDrawn ? LotteryAccount::kDrawsBeforeFairyPet : 0;
      // Otherwise each book drawn counts as owned from then on.
      if (owned) account.ownedSkillIds = allButOneBookOfEach;
      const InventoryItemGrant prize = account.Draw(dice);
      ++drawn[Key(prize)];
    }
    std::erase_if(promised, [](const auto& prize) { return prize.second == 0; });
    // Compared before the loop below, whose drawn[prize] adds an entry for a prize that never
    // came. A prize drawn but not promised shows here too.
    EXPECT_EQ(drawn.size(), promised.size());
    double total = 0;
    for (const auto& [prize, odds] : promised) {
      total += odds;
      // Five standard deviations: a sound pool misses this about once in two million prizes.
      const double expected = kDraws * odds;
      // For odds of 0.001 that is 100 expected draws, a deviation of about 10 and so a margin of
      // about 50.
      EXPECT_NEAR(drawn[prize], expected, 5 * std::sqrt(expected * (1 - odds))) << prize;
    }
    // The total falls short of 1 if two entries share a key, since the later would overwrite the
    // earlier in the map of odds.
    EXPECT_NEAR(total, 1, 1e-9);
  }
}

TEST(LotteryAccount, AnUltraRarePrizeComesAtTheLatestEvery500Draws) {
  LotteryAccount account;
  SeededRandom dice(7);
  int sinceUltraRare = 0;
  int longestWait = 0;
  // Long enough for a few runs of bad luck.
  for (int draw = 0; draw < 60'000; ++draw) {
    // Counts the draw about to be made, so 500 means that 499 went without and the next one
    // brought the prize. Equality also shows that the longest wait was in fact reached.
    longestWait = std::max(longestWait, ++sinceUltraRare);
    if (TierOf(account.Draw(dice)) == "超稀有") sinceUltraRare = 0;
  }
  EXPECT_EQ(longestWait, 500);
  EXPECT_EQ(account.counters.lotteryExchangePoints, 60'000);
  EXPECT_TRUE(MakesAValidSave(account.counters));
}

TEST(LotteryAccount, AGuaranteedPrizeIsABookThatThePlayerLacks) {
  PlayerState state = PlayerWithDraws(0);
  state.skills.TryLearnSkill("HongMengGuiYiJue", 5);
  state.inventory.TryAddInventoryItem(InventoryCategory::Tool, "tool:SkillBook:TaiCangZhenShiGong:3", 1);
  LotteryAccount account;
  account.TakeIn(state);

  // The dice first point at one of the eight books, then, when it is owned, at one of the books that are not.
  const auto guaranteed = [&](std::initializer_list<std::int64_t> draws) {
    account.counters.ultraRareSkillPityProgress = LotteryState::kUltraRarePityPeriod;
    ScriptedRandom dice(draws);
    const std::string prize = account.Draw(dice).itemId;
    EXPECT_TRUE(dice.Exhausted());
    return prize;
  };
  EXPECT_EQ(guaranteed({0, 0}), "tool:SkillBook:JiMieFenTianJing:100");
  EXPECT_EQ(guaranteed({1, 0}), "tool:SkillBook:WanJieBuMieTi:100");
  // The last book is not owned yet, so the first roll settles it and no second is taken.
  EXPECT_EQ(guaranteed({7}), "tool:SkillBook:WuWangShengDaoShu:100");
  EXPECT_EQ(account.counters.ultraRareSkillPityProgress, 0);
  // Three guarantees have been given by now, so this does not count them.
  EXPECT_EQ(account.counters.ultraRareSkillPityClaimed, 1);
  // Once all eight are owned, a book all the same, and never the card.
  for (int lacking = 3; lacking > 0; --lacking) guaranteed({0, 0});
  SeededRandom dice(3);
  for (int draw = 0; draw < 100; ++draw) {
    account.counters.ultraRareSkillPityProgress = LotteryState::kUltraRarePityPeriod;
    EXPECT_THAT(account.Draw(dice).itemId, testing::StartsWith("tool:SkillBook:"));
  }
}

TEST(LotteryAccount, ABookThatThePlayerOwnsGivesWayToOneOfItsQualityThatTheyLack) {
  LotteryAccount account;
  for (const auto& group : {LotteryService::RareRewards(), LotteryService::UltraRareRewards()}) {
    std::ranges::copy(AllButTheLastBook(group), std::back_inserter(account.ownedSkillIds));
  }
  account.counters.fairyPetStage6PityProgress = LotteryAccount::kDrawsBeforeFairyPet;
  const auto draw = [&](std::initializer_list<std::int64_t> draws) {
    ScriptedRandom dice(draws);
    const std::string prize = account.Draw(dice).itemId;
    EXPECT_TRUE(dice.Exhausted());
    return prize;
  };
  // Cards and the pet token are what they are.
  EXPECT_EQ(draw({8'000}), kCultivationBoost100xCardItemId);
  EXPECT_EQ(draw({69'000}), kCultivationBoost30xCardItemId);
  EXPECT_EQ(draw({98'999}), kFairyPetStage6TokenItemId);
  // An owned book: the lacking one of its quality, which counts as owned from then on.
  EXPECT_EQ(draw({9'000, 0}), "tool:SkillBook:DaoYuanJiaChi:100");
  // Nothing of this quality is lacking any more, so the owned book itself comes, with no second
  // roll.
  EXPECT_EQ(draw({9'000}), "tool:SkillBook:BiLuoFenXiaoGong:100");
  EXPECT_EQ(draw({59'000}), "tool:SkillBook:DaoYuanJiaChi:100");
  EXPECT_EQ(draw({0, 0}), "tool:SkillBook:WuWangShengDaoShu:100");
  EXPECT_EQ(draw({0}), "tool:SkillBook:HongMengGuiYiJue:100");
}

TEST(LotteryAccount, CountersStayValidWhateverValidSavesArrive) {
  PlayerState boughtRealmToken = PlayerWithDraws(9000);
  boughtRealmToken.lottery.TrySpendLotteryExchangePoints(7000, LotteryExchangeKind::ExtremeRealmToken);
  PlayerState boughtGuardToken = PlayerWithDraws(8000);
  boughtGuardToken.lottery.TrySpendLotteryExchangePoints(8000, LotteryExchangeKind::GuardQuality8Token);
  PlayerState older;
  older.lottery.SetCounters(LotteryState::Migrate({.lotteryDrawCount = 20'000}));
  // Every ordered pair is taken in, each save with itself included. Among them are a counter at
  // kMaxAmount, where a further draw must stay within what the validator accepts, 2,000 points
  // left of 9,000, none left of 8,000, and a migrated save that was given only its draw count.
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

TEST(LotteryAccount, AnUploadWithAsManyDrawsBringsItsCounters) {
  // The server drew on an older copy of the save, whose guarantees were further behind, as many times as the device.
  PlayerState uploaded = PlayerWithDraws(1000);
  Counters counters = uploaded.lottery.Counters();
  counters.ultraRareSkillPityProgress = 300;
  uploaded.lottery.SetCounters(counters);
  LotteryAccount account;
  account.counters = counters;
  account.counters.ultraRareSkillPityProgress = 40;

  // Both sides stand at 1,000 draws, so the upload wins and 300 replaces 40. With 1,001 against
  // 1,000 below, the server's side wins and its 0 stays.
  account.TakeIn(uploaded);
  EXPECT_EQ(account.counters, uploaded.lottery.Counters());
  // Draws that the device never heard of are the server's to keep.
  account.counters.lotteryDrawCount = account.counters.lotteryExchangePoints = 1001;
  account.counters.ultraRareSkillPityProgress = 0;
  account.TakeIn(uploaded);
  EXPECT_EQ(account.counters.ultraRareSkillPityProgress, 0);
}

using OnlineLottery = ServerTest;

TEST_F(OnlineLottery, ShowsThePoolThatItDrawsFrom) {
  const LotteryOnlineConfigResult config = player.Run(player.lottery.FetchConfig());
  EXPECT_EQ(config.prizeGroups, LotteryService::BuildPrizeGroups());

  const LotteryOnlineDrawResult result = player.Draw(10);
  ASSERT_EQ(result.rewards.size(), 10);
  ASSERT_EQ(result.rewardLines.size(), 10);
  for (const InventoryItemGrant& prize : result.rewards) EXPECT_NE(TierOf(prize), "none");
  // None of these may count as a draw, which is why the next line expects 11 from 10 + 1.
  for (const int count : {-1, 0, 2, 1000}) EXPECT_FALSE(player.Draw(count).success);
  EXPECT_EQ(player.Draw(1).state.lotteryDrawCount, 11);
}

TEST_F(OnlineLottery, DrawsOnlyOnASaveThatItHoldsForThatDevice) {
  player.state = PlayerWithDraws(3000);
  const auto refusalTo = [](ConnectedDevice& device) {
    // Calls the lottery directly, because ConnectedDevice::Draw would answer this very refusal
    // with an upload and hide it.
    return device.Run(device.lottery.Draw(device.state, 1)).errorCode;
  };
  EXPECT_EQ(refusalTo(player), kSaveNotFoundErrorCode);
  ASSERT_TRUE(player.Upload().success);
  ConnectedDevice another(server.Url());
  another.state.identity.saveCode = player.SaveCode();
  EXPECT_EQ(refusalTo(another), kSaveNotFoundErrorCode);
  EXPECT_EQ(player.Draw(10).state.lotteryDrawCount, 3010);

  server.Stop();
  std::filesystem::remove(server.DatabaseFile());
  server.Restart();
  EXPECT_EQ(refusalTo(player), kSaveNotFoundErrorCode);
  // The lost database is made good by the upload inside Draw, which brings the 3,010 draws that
  // the device knows of.
  EXPECT_EQ(player.Draw(10).state.lotteryDrawCount, 3020);
}

TEST_F(OnlineLottery, AnUploadBringsItsSpendingAndTheDrawsThatTheServerLacks) {
  player.state = PlayerWithDraws(3000);
  ASSERT_TRUE(player.Upload().success);
  // The answer to these ten never reaches the save.
  player.Run(player.lottery.Draw(player.state, 10));
  ASSERT_TRUE(player.state.lottery.TrySpendLotteryExchangePoints(3000, LotteryExchangeKind::GuardQuality7Token));
  ASSERT_TRUE(player.Upload().success);

  // The server held 3,010 draws and points; the upload brings 3,000 draws and 3,000 points spent,
  // which leaves 3,010 draws and 10 points. This draw adds one to each.
  player.Draw(1);
  EXPECT_EQ(player.Counters().lotteryDrawCount, 3011);
  EXPECT_EQ(player.Counters().lotteryExchangePoints, 11);
  // Draw has just taken over the server's counters, so the purchase must have survived the round
  // trip.
  EXPECT_TRUE(player.state.lottery.IsSoldOut(LotteryExchangeKind::GuardQuality7Token));
}

}  // namespace
}  // namespace Halvenor
