/*
 * Pins down what a saved record turns into once it has been loaded and stored again. The usual
 * route is SaveData through PlayerState::FromSaveData and back through ToSaveData, with the
 * outcome held against literals or against a second pass; the lottery counters are also checked
 * directly through LotteryState::Migrate. Clocks are set by hand, so the save time is predictable
 * and whole records can be compared.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/manual_clock.h"
#include "state/save_data.h"
#include "support/every_field_record.h"
#include "support/sample_players.h"

namespace Halvenor {
namespace {

constexpr std::int64_t kStack = InventoryRuleService::kMaxStackAmount;

// One load and one store. Each call uses a fresh clock with the same start, so the save times
// agree and two results can be compared whole.
SaveData Reloaded(const SaveData& data) { return PlayerState::FromSaveData(data).ToSaveData(ManualClock()); }

/// A record in which `value` stands for every number, as far as its type allows.
SaveData EveryNumber(std::int64_t value) {
  SaveData data = LatePlayer().ToSaveData(ManualClock());
  // Saturate fits the value to the field's type first, so INT64_MAX becomes the largest int in an
  // int field and does not wrap. The lists get 20 entries, more than the 7 stars a reload keeps.
  SaveData::Fields(data, [&]<typename T>(std::string_view /*key*/, T& field) {
    if constexpr (std::is_integral_v<T>) field = Saturate<T>(value);
    if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) field.assign(20, value);
  });
  // Lists of rows match neither branch above, so their numbers are filled in here.
  data.skillSlots = {{.skillId = "XingHePo", .trainingRate = Saturate<int>(value), .rank = 3, .trainingPoints = value}};
  data.pendingLotteryRewards = {{.category = 2, .itemId = "甲", .quantity = value}};
  return data;
}

TEST(SaveConversion, AStateComesBackEqualThroughItsText) {
  PlayerState state = LatePlayer();
  const SaveData data = *ReadJson<SaveData>(WriteJson(state.ToSaveData(ManualClock())));
  EXPECT_EQ(PlayerState::FromSaveData(data), state);
}

TEST(SaveConversion, EveryNumberSurvivesButTheRetiredOnes) {
  // At 1 throughout, one draw against a baseline of 1 earns nothing, so neither the exchange
  // points nor the spent points can stay at 1.
  const SaveData data = EveryNumber(1);
  const JsonValue before = ParseJson(WriteJson(data));
  const SaveData after = Reloaded(data);
  std::string changed;
  SaveData::Fields(after, [&]<typename T>(std::string_view key, const T& field) {
    // Strings and lists are left out. Each changed key is followed by a space in visiting order,
    // so the expected text depends on the order of the fields and ends in a space.
    if constexpr (std::is_integral_v<T>) {
      if (field != std::get<std::int64_t>(before.Find(key)->data)) Append(changed, key, ' ');
    }
  });
  // The boost and the ledger are inconsistent at 1, the lottery is migrated, and the rest is not the state's to keep.
  EXPECT_EQ(
      changed,
      "version cultivationBoostMultiplier cultivationBoostExpireUnixSeconds lotteryPityScheduleMigrationVersion "
      "ultraRareSkillPityDebt cultivationBoost100xPityDebt extremeRealmTokenPityDebt breakLimitRealmTokenPityDebt "
      "cultivationBoost100xPityProgress extremeRealmTokenPityProgress breakLimitRealmTokenPityProgress "
      "fairyPetLotteryPityMigrationVersion fairyPetStage6PityProgress fairyPetStage7PityProgress "
      "lotteryExchangePoints lotteryExchangeSpentPoints savedAtUnixSeconds localIntegrityVersion "
      "localIntegrityChainCounter ");
}

TEST(SaveConversion, ExtremeNumbersAreClampedOnce) {
  const SaveData high = Reloaded(EveryNumber(INT64_MAX));
  EXPECT_EQ(high.percents.dodgePercent, 80);
  EXPECT_EQ(high.equipmentStars, std::vector<std::int64_t>(7, 10));
  EXPECT_EQ(high.realmPathMode, 0);
  // 50 is a fallback and not the upper bound: the every-field records keep their 81.
  EXPECT_EQ(high.autoSellSkillBookTrainingRateThreshold, 50);
  // A single row of INT64_MAX went in; it comes back as 1000 rows and no more.
  EXPECT_EQ(high.pendingLotteryRewards.size(), 1000U);
  // A second pass must change nothing, which fails if one rule's result is still out of bounds for
  // another.
  EXPECT_EQ(Reloaded(high), high);

  const SaveData low = Reloaded(EveryNumber(INT64_MIN));
  EXPECT_EQ(low.realmIndex, -1);
  EXPECT_EQ(low.currentEquipmentSetNumber, 20);
  EXPECT_EQ(low.accountCreatedAtUnixSeconds, 1);
  EXPECT_TRUE(low.guardAttributeTypes.empty());
  EXPECT_EQ(Reloaded(low), low);
}

TEST(SaveConversion, RowsAreMergedAndBadOnesPassedOver) {
  const SaveData data = Reloaded({
      .saveCode = " ABCD ",
      .inventorySlots =
          {{2, "甲", kStack - 1}, {7, "甲", 1}, {7, "tool:BookSpirit", 2}, {2, "甲", 5}, {2, "乙", INT64_MAX}},
      .guardQuality = 4,
      .guardAttributeTypes = {3, 3, 9, 5},
      .guardLocked = 1,
      .skillSlots = {{"XingHePo", 5, 0, 750}, {"Nothing", 5}, {" XingHePo", 9}, {"SuiMuJin", 0}},
      .claimedMarketRewardIds = {13, -1, 14, 2, 2},
  });
  EXPECT_EQ(data.saveCode, "ABCD");
  EXPECT_EQ(data.deviceId.size(), 32U);
  EXPECT_EQ(data.accountCreatedAtUnixSeconds, 0);
  // The valid rows of 甲 add up to kStack - 1 + 5, which fills one stack and leaves 4 for a new row
  // at the end. The 甲 row of category 7 is dropped, or 5 would be left; the tool row is moved to
  // category 0 instead.
  EXPECT_EQ(data.inventorySlots,
            (std::vector<SaveInventorySlotData>{{2, "甲", kStack}, {0, "tool:BookSpirit", 2}, {2, "甲", 4}}));
  EXPECT_EQ(data.guardAttributeTypes, (std::vector{3, 5}));
  EXPECT_EQ(data.guardLocked, 0);
  // 750 points at rank 0 pay for two ranks and leave 50. The later XingHePo row does not replace
  // the first, and a rate of 0 is raised to 1.
  EXPECT_EQ(data.skillSlots, (std::vector<SaveSkillSlotData>{{"XingHePo", 5, 2, 50}, {"SuiMuJin", 1, 0, 0}}));
  EXPECT_EQ(data.claimedMarketRewardIds, (std::vector{2, 13}));
}

TEST(SaveConversion, OldLotteryCountersAreMigrated) {
  // The stored 7, 9 and 50 are all discarded. The progress is worked out from the 1234 draws, and
  // the baseline starts at that count, so earlier draws earn no exchange points.
  const auto old = LotteryState::Migrate({.lotteryDrawCount = 1234,
                                          .lotteryPityScheduleMigrationVersion = 4,
                                          .ultraRareSkillPityProgress = 7,
                                          .fairyPetStage6PityProgress = 9,
                                          .lotteryExchangePoints = 50});
  ServerLotteryStateSnapshot expected = LotteryState{}.Counters();
  expected.lotteryDrawCount = expected.lotteryExchangeDrawBaseline = 1234;
  expected.ultraRareSkillPityProgress = 234;
  EXPECT_EQ(old, expected);

  // The stored baseline, then the baseline, the spent points and the points that come of it.
  for (const auto [stored, baseline, spent, points] : {std::array{120, 100, 0, 0}, std::array{20, 20, 30, 50}}) {
    // A baseline of 120 is cut to the 100 draws, which leaves nothing earned and so nothing spent.
    // A baseline of 20 leaves 80 earned; less 30 spent, the stored 90 points are cut to 50.
    const auto ledger = LotteryState::Migrate({.lotteryDrawCount = 100,
                                               .lotteryExchangeMigrationVersion = 1,
                                               .lotteryExchangePoints = 90,
                                               .lotteryExchangeSpentPoints = 30,
                                               .lotteryExchangeDrawBaseline = stored});
    EXPECT_EQ(ledger.lotteryExchangeDrawBaseline, baseline);
    EXPECT_EQ(ledger.lotteryExchangeSpentPoints, spent);
    EXPECT_EQ(ledger.lotteryExchangePoints, points);
  }
}

TEST(SaveConversion, AClockBefore1970StillGivesAValidSaveTime) {
  EXPECT_EQ(NewPlayer().ToSaveData(ManualClock(-5)).savedAtUnixSeconds, 0);
}

TEST(SaveConversion, EachFieldComesBackUnderItsOwnKey) {
  for (const EveryFieldCase& each : EveryFieldRecords()) {
    SCOPED_TRACE(each.name);
    SaveData reloaded = PlayerState::FromSaveData(each.record).ToSaveData(ManualClock());
    EXPECT_EQ(reloaded.savedAtUnixSeconds, ManualClock::kDefaultStartUnixSeconds);
    // The expected record has its time cleared, so the time is checked above and then cleared here
    // too.
    reloaded.savedAtUnixSeconds = 0;
    EXPECT_EQ(WriteJson(reloaded), WriteJson(each.asReloaded));
  }
}

}  // namespace
}  // namespace Halvenor
