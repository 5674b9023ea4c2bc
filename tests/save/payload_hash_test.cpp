/*
 * Checks which parts of a record its payload hash covers, and that records hashed before some
 * fields existed are still trusted. `Without` cuts a group of fields out of current JSON to
 * imitate an older record, and `IsTrustedWithHashOf` stores the hash of that shorter text in a
 * full record and asks whether it is accepted.
 */
#include "save/payload_hash.h"

#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/json.h"
#include "save_fixture.h"

namespace Halvenor {
namespace {

/// The first and last key of each group of fields that older versions lacked.
struct Group {
  std::string first;
  // A group of one field names it once, and `last` copies `first`, which must therefore stay
  // declared before it.
  std::string last = first;
};

const Group kGroups[]{
    {"accountCreatedAtUnixSeconds"},
    {"equipmentSoulRerollCount"},
    {"currentEquipmentTier"},
    {"phantomForestUsedSecondsToday", "phantomForestResetDate"},
    {"jiukuiXianxuCurrentLayer", "jiukuiXianxuResetDate"},
    {"guardQuality", "guardAttributeTypes"},
    {"guardRerollCount", "guardLocked"},
    {"fairyPetStage", "fairyPetLevel"},
    {"bookSpiritRerollCount"},
    {"autoSellSkillBooksEnabled", "autoSellSkillBookTrainingRateThreshold"},
    {"caveSpiritRerollCount"},
    {"cultivationBoostMultiplier", "cultivationBoostExpireUnixSeconds"},
    {"ultraRareSkillPityResetMigrationVersion", "breakLimitRealmTokenPityProgress"},
    {"fairyPetLotteryPityMigrationVersion", "fairyPetStage7PityProgress"},
    {"lotteryExchangeMigrationVersion", "lotteryExchangeBreakLimitRealmTokenCount"},
    {"lotteryExchangeGuardQuality7TokenCount", "lotteryExchangeGuardQuality9TokenCount"},
    {"pendingLotteryRewards"},
};

std::string Without(std::string json, const Group& group) {
  const std::size_t start = json.find(Concat('"', group.first, '"'));
  // Cuts from the first key through the comma after the last value: `{"a":1,"b":2,"c":3}` without
  // a to b leaves `{"c":3}`. This needs the group's keys written in order, another member after
  // them, and no comma inside the last value.
  const std::size_t end = json.find(',', json.find(Concat('"', group.last, '"'))) + 1;
  return json.erase(start, end - start);
}

/// Whether `data`, written by this version, is trusted with the hash that an older one made of `olderJson`.
bool IsTrustedWithHashOf(SaveData data, const std::string& olderJson) {
  data.localIntegrityPayloadHash = ComputeSha256Hex(olderJson);
  return HasTrustedPayloadHash(data, WriteJson(data));
}

TEST(PayloadHash, LeavesOutOnlyTheIntegrityFields) {
  SaveData data = UnsignedRecord();
  // The item id reads like an integrity member, and the hash set below contains a quote, comma,
  // brace and backslash. Cutting fields out by a plain text search would trip over either one.
  data.inventorySlots = {{.itemId = R"("localIntegrityVersion":7,)"}};
  const std::string expected = ComputeSha256Hex(WriteJson(data));
  data.localIntegrityVersion = 1;
  data.localIntegrityChainCounter = 12;
  data.localIntegrityPayloadHash = R"(a",}\)";
  data.localIntegritySignature = "b";
  EXPECT_EQ(ComputePayloadHash(data), expected);
}

TEST(PayloadHash, CoversFieldsThatThisVersionDoesNotKnow) {
  SaveData data = UnsignedRecord();
  // Captures `data` by reference, so the texts checked below contain the stored hash while the
  // text that was hashed did not.
  const auto withField = [&](const char* field) { return WriteJson(data).insert(1, field); };
  data.localIntegrityPayloadHash = ComputeSha256Hex(withField(R"("later":1,)"));
  EXPECT_TRUE(HasTrustedPayloadHash(data, withField(R"("later":1,)")));
  EXPECT_FALSE(HasTrustedPayloadHash(data, withField(R"("later":2,)")));
}

TEST(PayloadHash, MatchesARecordHashedWithoutAnyGroupOrAllOfThem) {
  const SaveData data = UnsignedRecord();
  std::string oldest = WriteJson(data);
  for (const Group& group : kGroups) {
    EXPECT_TRUE(IsTrustedWithHashOf(data, Without(WriteJson(data), group))) << group.first;
    // Groups are dropped one at a time from a full record, and also one after another from
    // `oldest`, which ends up without any of them.
    oldest = Without(oldest, group);
  }
  EXPECT_TRUE(IsTrustedWithHashOf(data, oldest));
}

TEST(PayloadHash, AGroupThatWasNotHashedCannotBeGivenValues) {
  SaveData data = UnsignedRecord();
  const std::string older = Without(WriteJson(data), {"fairyPetStage", "fairyPetLevel"});
  // `older` was made before this change. The same hash is accepted while the group keeps the
  // record's own values, so the new level alone must cause the refusal.
  data.fairyPetLevel = 100;
  EXPECT_FALSE(IsTrustedWithHashOf(data, older));
}

}  // namespace
}  // namespace Halvenor
