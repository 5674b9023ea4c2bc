/*
 * Builds the same full save twice, once as JSON text with its keys spelled out and once as a
 * SaveData, and derives from it the record that a reload should give. Json and Record share fixed
 * values and take the remaining ones from a FewValued row; EveryFieldRecords runs both over four
 * rows and adds AsReloaded's result. The two must be changed together, because nothing here
 * compares them. A value must also be one that loading leaves alone, unless AsReloaded lists the
 * change.
 */
#include "support/every_field_record.h"

#include "base/text.h"

namespace Halvenor {
namespace {

/// The values of the fields that hold only a few, which cannot all differ within one record.
struct FewValued {
  // The rows in EveryFieldRecords fill these members by position, so their order is the order of
  // the columns there. Swapping two members of one type still compiles, but moves their values to
  // the wrong fields. Down the rows this one takes 2, 1, 0, 2.
  int realmPathMode;
  // Takes 1, 2, 2, 0 down the rows, so it differs from the path mode in every one of them,
  // although both range over 0 to 2.
  int realmSpecialStage;
  int currentEquipmentTier;
  int mapProgressInitialized;
  int originLandCompletedToday;
  int jiukuiXianxuCompletedToday;
  int guardLocked;
  int bookSpiritFreeRerollUsed;
  int autoSellSkillBooksEnabled;
  std::int64_t ultraRareSkillPityClaimed;
  // The three token counts take 0, 0, 1, 0, then 1, 1, 0, 1, then 0, 1, 1, 1. Any two of them
  // differ in at least one record, so a mix-up between neighbouring qualities shows.
  std::int64_t lotteryExchangeGuardQuality7TokenCount;
  std::int64_t lotteryExchangeGuardQuality8TokenCount;
  std::int64_t lotteryExchangeGuardQuality9TokenCount;
};

// Writes the keys out by hand instead of calling WriteJson, so a wrong key in the field list of
// SaveData cannot slip into this text as well. A new field of SaveData has to be added here by
// hand, with the value that Record gives it.
std::string Json(const FewValued& few) {
  // Neighbouring raw literals join into one argument; a comma ends the argument only where a value
  // from `few` goes in. Each such piece ends in a key and its colon, and the next one starts with
  // the comma that follows the value, which keeps the JSON well formed.
  return Concat(
      R"({"version":2,"saveRevision":41,"accountCreatedAtUnixSeconds":1700000042,"playerName":"凌霄踏雪",)"
      R"("saveCode":"ABCDEFGH23456789","deviceId":"0123456789abcdef0123456789abcdef",)"
      R"("cultivation":9000000000043,"crystals":8000000044,"realmIndex":145,"realmPathMode":)",
      few.realmPathMode, R"(,"realmSpecialStage":)", few.realmSpecialStage,
      R"(,)"
      R"("realmLife":5001,"realmHolyPower":46,"realmPhysicalAttack":5002,"realmPhysicalDefense":5003,)"
      R"("realmMagicAttack":5004,"realmMagicDefense":5005,"hitPercent":51,"dodgePercent":52,"penetrationPercent":53,)"
      R"("blockPercent":54,"damageReductionPercent":55,"damageIncreasePercent":56,"reflectionPercent":57,)"
      R"("defenseBreakPercent":58,"criticalRatePercent":59,"criticalDamagePercent":160,"attackSpeedPercent":161,)"
      R"("finalDamagePercent":162,"currentEquipmentTier":)",
      few.currentEquipmentTier,
      R"(,"currentEquipmentSetNumber":13,)"
      R"("equipmentStars":[1,2,3,4,5,6,7],"equipmentCompatibilityRate":63,"equipmentSoulRerollCount":64,)"
      R"("inventorySlots":[{"category":0,"itemId":"tool:LotteryTicket","quantity":65},)"
      R"({"category":1,"itemId":"material:MortalJade","quantity":66},{"category":2,"itemId":"九叶草","quantity":67}],)"
      R"("currentMapIndex":28,"mapProgressInitialized":)",
      few.mapProgressInitialized,
      R"(,"mapRemainingCounts":[68,69,70,71],)"
      R"("originLandCurrentLayer":72,"originLandCompletedToday":)",
      few.originLandCompletedToday,
      R"(,"originLandResetDate":20991231,)"
      R"("jiukuiXianxuCurrentLayer":273,"jiukuiXianxuCompletedToday":)",
      few.jiukuiXianxuCompletedToday,
      R"(,"jiukuiXianxuResetDate":20991230,)"
      R"("guardQuality":8,"guardLevel":374,"guardAttributeTypes":[3,1,4,7,5,2,6],"guardRerollCount":75,"guardLocked":)",
      few.guardLocked,
      R"(,)"
      R"("phantomForestUsedSecondsToday":1076,"phantomForestResetDate":20991229,"fairyPetStage":6,"fairyPetLevel":77,)"
      R"("skillReleaseRate":78,"bookSpiritFreeRerollUsed":)",
      few.bookSpiritFreeRerollUsed,
      R"(,"bookSpiritRerollCount":79,)"
      R"("lastSkillTrainingUnixSeconds":1780285166,"autoSellSkillBooksEnabled":)",
      few.autoSellSkillBooksEnabled,
      R"(,)"
      R"("autoSellSkillBookTrainingRateThreshold":81,)"
      R"("skillSlots":[{"skillId":"XingHePo","trainingRate":82,"rank":3,"trainingPoints":83},)"
      R"({"skillId":"SuiMuJin","trainingRate":84,"rank":5,"trainingPoints":85}],)"
      R"("caveSpiritRate":86,"caveSpiritRerollCount":87,"caveLastClaimUnixSeconds":1700000088,)"
      R"("cultivationBoostMultiplier":50,"cultivationBoostExpireUnixSeconds":1700000089,)"
      R"("claimedMarketRewardIds":[2,5,11],"lotteryDrawCount":190000,"ultraRareSkillPityClaimed":)",
      few.ultraRareSkillPityClaimed,
      R"(,)"
      R"("ultraRareSkillPityResetMigrationVersion":7,"lotteryPityScheduleMigrationVersion":5,)"
      R"("ultraRareSkillPityDebt":104,"cultivationBoost100xPityDebt":105,"extremeRealmTokenPityDebt":106,)"
      R"("breakLimitRealmTokenPityDebt":107,"ultraRareSkillPityProgress":91,"cultivationBoost100xPityProgress":92,)"
      R"("extremeRealmTokenPityProgress":108,"breakLimitRealmTokenPityProgress":109,)"
      R"("fairyPetLotteryPityMigrationVersion":3,"fairyPetStage6PityProgress":93,"fairyPetStage7PityProgress":110,)"
      R"("lotteryExchangeMigrationVersion":10,"lotteryExchangePoints":94,"lotteryExchangeSpentPoints":135095,)"
      R"("lotteryExchangeDrawBaseline":96,"lotteryExchangeExtremeRealmTokenCount":9,)"
      R"("lotteryExchangeBreakLimitRealmTokenCount":4,"lotteryExchangeGuardQuality7TokenCount":)",
      few.lotteryExchangeGuardQuality7TokenCount,
      R"(,)"
      R"("lotteryExchangeGuardQuality8TokenCount":)",
      few.lotteryExchangeGuardQuality8TokenCount, R"(,"lotteryExchangeGuardQuality9TokenCount":)",
      few.lotteryExchangeGuardQuality9TokenCount,
      R"(,)"
      R"("redeemedLotteryTicketAllowance":97,"lotteryTicketDebt":98,"redeemDuplicateLotteryTicketPenaltyApplied":99,)"
      R"("pendingLotteryRewards":[{"category":2,"itemId":"灵芝","quantity":100},)"
      R"({"category":0,"itemId":"tool:BookSpirit","quantity":101}],"savedAtUnixSeconds":1700000102,)"
      R"("localIntegrityVersion":12,"localIntegrityChainCounter":103,"localIntegrityPayloadHash":"hash",)"
      R"("localIntegritySignature":"signature"})");
}

// Gives the values of Json as typed fields. They have to pass the loading rules unchanged: a dodge
// of 52 stays below the limit of 80, the stars 1 to 7 below their limit of 10, and the names in
// the inventory, skill and reward rows must be ones that loading accepts.
SaveData Record(const FewValued& few) {
  // Designated initializers must follow the order of declaration, or the compiler refuses them,
  // but a field left out silently takes its default. In the lottery, schedule version 5 keeps the
  // stored progress, where a 4 would have it worked out from the draws. The exchange ledger adds
  // up too: 190000 draws less the baseline of 96 earn 189904, which covers 135095 spent and 94
  // left, so no part of it is cut.
  return {
      .version = 2,
      .saveRevision = 41,
      .accountCreatedAtUnixSeconds = 1'700'000'042,
      .playerName = "凌霄踏雪",
      .saveCode = "ABCDEFGH23456789",
      .deviceId = "0123456789abcdef0123456789abcdef",
      .cultivation = 9'000'000'000'043,
      .crystals = 8'000'000'044,
      .realmIndex = 145,
      .realmPathMode = few.realmPathMode,
      .realmSpecialStage = few.realmSpecialStage,
      .realmLife = 5'001,
      .realmHolyPower = 46,
      .realmPhysicalAttack = 5'002,
      .realmPhysicalDefense = 5'003,
      .realmMagicAttack = 5'004,
      .realmMagicDefense = 5'005,
      .percents = {.hitPercent = 51,
                   .dodgePercent = 52,
                   .penetrationPercent = 53,
                   .blockPercent = 54,
                   .damageReductionPercent = 55,
                   .damageIncreasePercent = 56,
                   .reflectionPercent = 57,
                   .defenseBreakPercent = 58,
                   .criticalRatePercent = 59,
                   .criticalDamagePercent = 160,
                   .attackSpeedPercent = 161,
                   .finalDamagePercent = 162},
      .currentEquipmentTier = few.currentEquipmentTier,
      .currentEquipmentSetNumber = 13,
      .equipmentStars = {1, 2, 3, 4, 5, 6, 7},
      .equipmentCompatibilityRate = 63,
      .equipmentSoulRerollCount = 64,
      .inventorySlots = {{0, "tool:LotteryTicket", 65}, {1, "material:MortalJade", 66}, {2, "九叶草", 67}},
      .currentMapIndex = 28,
      .mapProgressInitialized = few.mapProgressInitialized,
      .mapRemainingCounts = {68, 69, 70, 71},
      .originLandCurrentLayer = 72,
      .originLandCompletedToday = few.originLandCompletedToday,
      .originLandResetDate = 20'991'231,
      .jiukuiXianxuCurrentLayer = 273,
      .jiukuiXianxuCompletedToday = few.jiukuiXianxuCompletedToday,
      .jiukuiXianxuResetDate = 20'991'230,
      .guardQuality = 8,
      .guardLevel = 374,
      .guardAttributeTypes = {3, 1, 4, 7, 5, 2, 6},
      .guardRerollCount = 75,
      .guardLocked = few.guardLocked,
      .phantomForestUsedSecondsToday = 1'076,
      .phantomForestResetDate = 20'991'229,
      .fairyPetStage = 6,
      .fairyPetLevel = 77,
      .skillReleaseRate = 78,
      .bookSpiritFreeRerollUsed = few.bookSpiritFreeRerollUsed,
      .bookSpiritRerollCount = 79,
      .lastSkillTrainingUnixSeconds = 1'780'285'166,
      .autoSellSkillBooksEnabled = few.autoSellSkillBooksEnabled,
      .autoSellSkillBookTrainingRateThreshold = 81,
      .skillSlots = {{"XingHePo", 82, 3, 83}, {"SuiMuJin", 84, 5, 85}},
      .caveSpiritRate = 86,
      .caveSpiritRerollCount = 87,
      .caveLastClaimUnixSeconds = 1'700'000'088,
      .cultivationBoostMultiplier = 50,
      .cultivationBoostExpireUnixSeconds = 1'700'000'089,
      .claimedMarketRewardIds = {2, 5, 11},
      .lottery = {.lotteryDrawCount = 190'000,
                  .ultraRareSkillPityClaimed = few.ultraRareSkillPityClaimed,
                  .ultraRareSkillPityResetMigrationVersion = 7,
                  .lotteryPityScheduleMigrationVersion = 5,
                  .ultraRareSkillPityDebt = 104,
                  .cultivationBoost100xPityDebt = 105,
                  .extremeRealmTokenPityDebt = 106,
                  .breakLimitRealmTokenPityDebt = 107,
                  .ultraRareSkillPityProgress = 91,
                  .cultivationBoost100xPityProgress = 92,
                  .extremeRealmTokenPityProgress = 108,
                  .breakLimitRealmTokenPityProgress = 109,
                  .fairyPetLotteryPityMigrationVersion = 3,
                  .fairyPetStage6PityProgress = 93,
                  .fairyPetStage7PityProgress = 110,
                  .lotteryExchangeMigrationVersion = 10,
                  .lotteryExchangePoints = 94,
                  .lotteryExchangeSpentPoints = 135'095,
                  .lotteryExchangeDrawBaseline = 96,
                  .lotteryExchangeExtremeRealmTokenCount = 9,
                  .lotteryExchangeBreakLimitRealmTokenCount = 4,
                  .lotteryExchangeGuardQuality7TokenCount = few.lotteryExchangeGuardQuality7TokenCount,
                  .lotteryExchangeGuardQuality8TokenCount = few.lotteryExchangeGuardQuality8TokenCount,
                  .lotteryExchangeGuardQuality9TokenCount = few.lotteryExchangeGuardQuality9TokenCount},
      .redeemedLotteryTicketAllowance = 97,
      .lotteryTicketDebt = 98,
      .redeemDuplicateLotteryTicketPenaltyApplied = 99,
      .pendingLotteryRewards = {{2, "灵芝", 100}, {0, "tool:BookSpirit", 101}},
      .savedAtUnixSeconds = 1'700'000'102,
      .localIntegrityVersion = 12,
      .localIntegrityChainCounter = 103,
      .localIntegrityPayloadHash = "hash",
      .localIntegritySignature = "signature",
  };
}

// Starts from a copy and changes only what loading and storing are expected to change, so each
// field not named here is claimed to survive. A field that is retired later needs a line here, or
// the comparison of the reloaded records fails.
SaveData AsReloaded(const SaveData& record) {
  SaveData data = record;
  // The record holds 7 here and 10 in the next stamp, both above 1, so this expects a stamp to be
  // overwritten and not kept because it is higher.
  data.lottery.ultraRareSkillPityResetMigrationVersion = 1;
  data.lottery.lotteryExchangeMigrationVersion = 1;
  // The four debts go from 104, 105, 106 and 107 to 0. They are not 0 in the record, so a reload
  // that merely copied them would be noticed.
  data.lottery.ultraRareSkillPityDebt = 0;
  data.lottery.cultivationBoost100xPityDebt = 0;
  data.lottery.extremeRealmTokenPityDebt = 0;
  data.lottery.breakLimitRealmTokenPityDebt = 0;
  // Only these three progress counters, 108, 109 and 110 in the record, are cleared. The other
  // three, 91, 92 and 93, still count and must come back as they were.
  data.lottery.extremeRealmTokenPityProgress = 0;
  data.lottery.breakLimitRealmTokenPityProgress = 0;
  data.lottery.fairyPetStage7PityProgress = 0;
  // Unsealed is defined further down and known here through the header. It clears the save time as
  // well, so whoever compares against this record must first clear the time in the other one.
  return Unsealed(data);
}

}  // namespace

// Takes its argument by value, so the caller's record keeps its time and seal and only the
// returned copy loses them.
SaveData Unsealed(SaveData data) {
  data.savedAtUnixSeconds = 0;
  data.localIntegrityVersion = 0;
  data.localIntegrityChainCounter = 0;
  // The two texts have to go along with the two numbers above, since a comparison of whole records
  // or of their JSON covers them too.
  data.localIntegrityPayloadHash.clear();
  data.localIntegritySignature.clear();
  return data;
}

// Four rows are needed: a flag has 16 patterns over four records, 14 without all 0 and all 1, and
// eleven columns here hold only 0 and 1. Three records would leave just 6 patterns. One record
// alone may miss a swap: the two daily completions are both 1 in the second row, but 1 and 0 in
// the first. A new flag needs a pattern that no column uses yet.
std::vector<EveryFieldCase> EveryFieldRecords() {
  // Read down a column: no two of these fields agree in every record, and none is 0 in all of them or 1 in all of them,
  // as the counters that a reload clears or stamps are. Each count takes a value of its own in every record instead.
  // Columns: path mode, stage, equipment tier, map set up, the two days' completions, guard lock, free book-spirit
  // reroll, book auto-sell, ultra-rare guarantee claimed, and the quality-7, 8 and 9 guard tokens.
  const std::pair<const char*, FewValued> rows[]{
      {"first", {2, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0}},
      {"second", {1, 2, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1}},
      {"third", {0, 2, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1}},
      {"fourth", {2, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}},
  };
  std::vector<EveryFieldCase> cases;
  for (const auto& [name, few] : rows) {
    // Built once per row and then copied into the case, so `record` and `asReloaded` start from
    // the same values.
    const SaveData record = Record(few);
    // The name goes along so that a failing test can say which row it was on.
    cases.push_back({.name = name, .json = Json(few), .record = record, .asReloaded = AsReloaded(record)});
  }
  return cases;
}

}  // namespace Halvenor
