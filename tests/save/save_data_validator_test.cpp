/*
 * Pins down the limits of the save validator and the reason it gives for each refusal. Most tests
 * go through `Reason`, which adds JSON members to a valid record, reads it back and returns the
 * verdict, an empty string meaning accepted. Because the rest of the record is sound, a refusal
 * can be put down to the added members. The ledger test fills the struct directly instead.
 */
#include "save/save_data_validator.h"

#include <gtest/gtest.h>

#include "base/arithmetic.h"
#include "catalog/skill_rule_service.h"
#include "platform/json.h"
#include "save_fixture.h"

namespace Halvenor {
namespace {

/// The verdict on the least valid record with these JSON members added.
std::string Reason(std::string_view members) {
  std::string json = WriteJson(UnsignedRecord());
  // Members go in just before the closing brace. A key the record already wrote then appears
  // twice, and the tests rely on the later one winning.
  json.insert(json.size() - 1, Concat(',', members));
  const SaveValidationResult result = SaveDataValidator::TryValidateForLocalLoad(ReadJson<SaveData>(json).value());
  // Ties the flag to the text, so callers can compare the reason alone.
  EXPECT_EQ(result.valid, result.reason.empty());
  return result.reason;
}

std::string Repeated(std::string_view key, const std::string& element, std::size_t count) {
  // `Repeated("a", "0", 3)` gives `"a":[0,0,0]`.
  return Concat('"', key, "\":[", Join(std::vector(count, element), ","), ']');
}

TEST(SaveDataValidator, AcceptsBothEndsOfEachRangeAndNothingBeyond) {
  struct Range {
    const char* key;
    int min;
    int max;
    const char* reason;
  };
  // These fields can reach both ends while the rest of the record stays as it is. Values that
  // depend on one another, such as guard quality and its attributes, are covered by the table of
  // cases further down.
  constexpr Range kRanges[]{
      {"version", 2, 2, "Save payload version is invalid."},
      {"realmIndex", -1, 379, "Realm index is invalid."},
      {"realmPathMode", 0, 2, "Realm path state is invalid."},
      {"realmSpecialStage", 0, 2, "Realm path state is invalid."},
      {"dodgePercent", 0, 80, "Combat percent value is out of range."},
      {"currentEquipmentTier", 0, 1, "Equipment state is invalid."},
      {"currentEquipmentSetNumber", 1, 20, "Equipment state is invalid."},
      {"equipmentCompatibilityRate", 0, 100, "Equipment state is invalid."},
      {"currentMapIndex", 0, 59, "Map state is invalid."},
      {"mapProgressInitialized", 0, 1, "Map state is invalid."},
      {"originLandCurrentLayer", 1, 100, "Origin land state is invalid."},
      {"originLandCompletedToday", 0, 1, "Origin land state is invalid."},
      {"jiukuiXianxuCurrentLayer", 1, 500, "Jiukui Xianxu state is invalid."},
      {"jiukuiXianxuCompletedToday", 0, 1, "Jiukui Xianxu state is invalid."},
      {"guardLevel", 0, 1000, "Guard state is invalid."},
      {"phantomForestUsedSecondsToday", 0, 1800, "Phantom forest state is invalid."},
      {"fairyPetStage", 0, 7, "Fairy pet state is invalid."},
      {"fairyPetLevel", 0, 100, "Fairy pet state is invalid."},
      {"skillReleaseRate", 0, 100, "Skill state is invalid."},
      {"bookSpiritFreeRerollUsed", 0, 1, "Skill state is invalid."},
      {"autoSellSkillBookTrainingRateThreshold", 0, 100, "Skill state is invalid."},
      {"caveSpiritRate", 0, 100, "Cave state is invalid."},
      {"ultraRareSkillPityClaimed", 0, 1, "Lottery state is invalid."},
  };
  for (const auto& [key, min, max, reason] : kRanges) {
    // For `currentEquipmentSetNumber`, 0 and 21 must be refused with its reason, while 1 and 20
    // must pass.
    for (const int value : {min - 1, min, max, max + 1}) {
      EXPECT_EQ(Reason(Concat('"', key, "\":", value)), value < min || value > max ? reason : "") << key << value;
    }
  }
}

TEST(SaveDataValidator, NoNumberMayBeNegative) {
  const SaveData data;
  SaveData::Fields(data, [](std::string_view key, const auto& field) {
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(field)>>) {
      // Uses -2 because `realmIndex` may be -1. Walking `Fields` brings in number fields that the
      // range table does not list, so the exact reason is left open and only a refusal is
      // required.
      EXPECT_NE(Reason(Concat('"', key, "\":-2")), "") << key;
    }
  });
}

TEST(SaveDataValidator, NamesTheFirstRuleThatFails) {
  const std::string herb = R"({"category":2,"itemId":"灵芝","quantity":10000000000})";
  // Rows with two faults fix the order of the checks: a bad player name is reported before a bad
  // save code, and a star of 11 before a rate of 101. Fifteen reward ids of 0 fail on the count
  // although they are also duplicates. Other rows come in pairs around a limit, such as 1000019
  // and 1000020 remaining. An inventory entry that is null, or has a blank id and no quantity,
  // counts as empty, so even category 9 passes there. A guard lock passes with seven different
  // attributes but not with six.
  const std::pair<std::string, const char*> cases[]{
      {R"("playerName":"","saveCode":"")", "Player name is invalid."},
      {R"("saveCode":"abcdefgh23456789")", "Save code is invalid."},
      {R"("saveCode":" ABCDEFGH23456789 ","deviceId":"0123456789ABCDEF0123456789ABCDEF")", ""},
      {R"("deviceId":"0123456789abcdef")", "Device id is invalid."},
      {Repeated("equipmentStars", "10", 7), ""},
      {Repeated("equipmentStars", "0", 8), "Equipment stars length is invalid."},
      {R"("equipmentStars":[11],"equipmentCompatibilityRate":101)", "Equipment stars value is out of range."},
      {Repeated("mapRemainingCounts", "1000019", 4), ""},
      {R"("mapRemainingCounts":[1000020])", "Map remaining counts value is out of range."},
      {Repeated("inventorySlots", herb, 1000), ""},
      {Repeated("pendingLotteryRewards", herb, 1001), "Pending lottery rewards slot count is invalid."},
      {R"("inventorySlots":[null,{"category":9,"itemId":" "}])", ""},
      {R"("inventorySlots":[{"category":2,"itemId":"a"}])", "Inventory slot value is invalid."},
      {R"("inventorySlots":[{"category":3,"itemId":"a","quantity":1}])", "Inventory slot value is invalid."},
      {R"("inventorySlots":[{"category":2,"quantity":5}])", "Inventory item id is invalid."},
      {R"("guardQuality":9,"guardAttributeTypes":[7,6,5,4,3,2,1],"guardLocked":1)", ""},
      {R"("guardQuality":9,"guardAttributeTypes":[1,2,3,4,5,6],"guardLocked":1)", "Guard lock state is invalid."},
      {R"("guardLocked":1)", "Guard lock state is invalid."},
      {R"("guardQuality":1)", "Guard attribute state is invalid."},
      {R"("guardAttributeTypes":[1])", "Guard attribute state is invalid."},
      {R"("guardQuality":1,"guardAttributeTypes":[1,1])", "Guard attribute state is invalid."},
      {R"("guardQuality":1,"guardAttributeTypes":[8])", "Guard attribute state is invalid."},
      {R"("fairyPetStage":0,"fairyPetLevel":3)", "Fairy pet state is invalid."},
      {R"("autoSellSkillBooksEnabled":1)", "Skill state is invalid."},
      {Repeated("skillSlots", "{}", 10), ""},
      {Repeated("skillSlots", "{}", 11), "Skill slot count is invalid."},
      {R"("skillSlots":[{"skillId":"unknown","trainingRate":1}])", "Skill slot value is invalid."},
      {R"("cultivationBoostMultiplier":30)", ""},
      {R"("cultivationBoostMultiplier":20)", "Cultivation boost state is invalid."},
      {R"("claimedMarketRewardIds":[13,0])", ""},
      {R"("claimedMarketRewardIds":[14])", "Market reward id is invalid."},
      {Repeated("claimedMarketRewardIds", "0", 2), "Market reward id is invalid."},
      {Repeated("claimedMarketRewardIds", "0", 15), "Market reward count is invalid."},
  };
  // Some rows repeat a slot a thousand times, so the failure message shows only the first 100
  // bytes.
  for (const auto& [members, reason] : cases) EXPECT_EQ(Reason(members), reason) << members.substr(0, 100);
}

TEST(SaveDataValidator, ASkillIsLearnedOnceAndOnlyTheTopRankKeepsAFullBar) {
  const auto skill = [](int rank, std::int64_t beyondFull) {
    // The id must come from the catalogue, since an unknown skill is refused for another reason
    // before its points could be tested.
    return WriteJson(SaveSkillSlotData{.skillId = std::string(kBuiltInSkills[0].id),
                                       .trainingRate = 1,
                                       .rank = rank,
                                       .trainingPoints = SkillRuleService::GetTrainingRequirement(rank) + beyondFull});
  };
  // Below the top rank the bar must stay at least one point short, so rank 7 fails when exactly
  // full. Rank 8 may be full but not one point over. The last check repeats a slot that passes
  // alone, so only the repetition can be at fault.
  EXPECT_EQ(Reason(Repeated("skillSlots", skill(7, -1), 1)), "");
  EXPECT_EQ(Reason(Repeated("skillSlots", skill(7, 0), 1)), "Skill training points are invalid.");
  EXPECT_EQ(Reason(Repeated("skillSlots", skill(8, 0), 1)), "");
  EXPECT_EQ(Reason(Repeated("skillSlots", skill(8, 1), 1)), "Skill training points are invalid.");
  EXPECT_EQ(Reason(Repeated("skillSlots", skill(8, 0), 2)), "Skill slot value is invalid.");
}

TEST(SaveDataValidator, TheExchangeLedgerMustAddUp) {
  struct Ledger {
    bool sound;
    std::int64_t version = 1;
    // Enough draws that rows which leave this alone are not refused for spending more than was
    // earned.
    std::int64_t draws = 100'000;
    std::int64_t baseline = 0, points = 0, spent = 0, extreme = 0, breakLimit = 0, q7 = 0, q8 = 0, q9 = 0;
  };
  // Version 0 must have an empty ledger. Otherwise points held plus points spent may not exceed
  // draws since the baseline: 100 - 40 = 60 allows 30 + 30 but not 30 + 31. Spending must also
  // cover the tokens owned, so the mix that passes at 30'000 fails at 29'999. A second `q7` fails
  // even with 50'000 spent, far more than the 8'000 that suffices for one together with a `q8`.
  // The last row has counts so large that their cost must not wrap round to a small sum.
  constexpr Ledger kLedgers[]{
      {.sound = true, .version = 0},
      {.sound = false, .version = 0, .points = 1},
      {.sound = false, .version = 0, .q7 = 1},
      {.sound = true, .draws = 100, .baseline = 40, .points = 30, .spent = 30},
      {.sound = false, .draws = 100, .baseline = 40, .points = 30, .spent = 31},
      {.sound = false, .draws = 100, .baseline = 101},
      {.sound = true, .spent = 30'000, .extreme = 2, .breakLimit = 1, .q7 = 1},
      {.sound = false, .spent = 29'999, .extreme = 2, .breakLimit = 1, .q7 = 1},
      {.sound = true, .spent = 8'000, .q7 = 1, .q8 = 1},
      {.sound = false, .spent = 7'999, .q8 = 1},
      {.sound = true, .spent = 10'000, .q7 = 1, .q8 = 1, .q9 = 1},
      {.sound = false, .spent = 9'999, .q8 = 1, .q9 = 1},
      {.sound = false, .spent = 50'000, .q7 = 2},
      {.sound = false, .spent = 50'000, .extreme = kMaxAmount, .breakLimit = kMaxAmount},
  };
  // The loop has to bind by reference, because the row number in the message comes from
  // subtracting the table's address from that of `ledger`.
  for (const Ledger& ledger : kLedgers) {
    SaveData data = UnsignedRecord();
    data.lottery = {.lotteryDrawCount = ledger.draws,
                    .lotteryExchangeMigrationVersion = ledger.version,
                    .lotteryExchangePoints = ledger.points,
                    .lotteryExchangeSpentPoints = ledger.spent,
                    .lotteryExchangeDrawBaseline = ledger.baseline,
                    .lotteryExchangeExtremeRealmTokenCount = ledger.extreme,
                    .lotteryExchangeBreakLimitRealmTokenCount = ledger.breakLimit,
                    .lotteryExchangeGuardQuality7TokenCount = ledger.q7,
                    .lotteryExchangeGuardQuality8TokenCount = ledger.q8,
                    .lotteryExchangeGuardQuality9TokenCount = ledger.q9};
    EXPECT_EQ(SaveDataValidator::TryValidateForLocalLoad(data).reason,
              ledger.sound ? "" : "Lottery exchange state is invalid.")
        << "row " << &ledger - kLedgers;
  }
}

}  // namespace
}  // namespace Halvenor
