#include "support/every_field_record.h"

namespace Halvenor {

const std::string_view kEveryFieldRecordJson =
    R"({"version":2,"saveRevision":41,"accountCreatedAtUnixSeconds":1700000042,"playerName":"凌霄踏雪",)"
    R"("saveCode":"ABCDEFGH23456789","deviceId":"0123456789abcdef0123456789abcdef",)"
    R"("cultivation":9000000000043,"crystals":8000000044,"realmIndex":145,"realmPathMode":2,"realmSpecialStage":1,)"
    R"("realmLife":5001,"realmHolyPower":46,"realmPhysicalAttack":5002,"realmPhysicalDefense":5003,)"
    R"("realmMagicAttack":5004,"realmMagicDefense":5005,"hitPercent":51,"dodgePercent":52,"penetrationPercent":53,)"
    R"("blockPercent":54,"damageReductionPercent":55,"damageIncreasePercent":56,"reflectionPercent":57,)"
    R"("defenseBreakPercent":58,"criticalRatePercent":59,"criticalDamagePercent":160,"attackSpeedPercent":161,)"
    R"("finalDamagePercent":162,"currentEquipmentTier":1,"currentEquipmentSetNumber":13,)"
    R"("equipmentStars":[1,2,3,4,5,6,7],"equipmentCompatibilityRate":63,"equipmentSoulRerollCount":64,)"
    R"("inventorySlots":[{"category":0,"itemId":"tool:LotteryTicket","quantity":65},)"
    R"({"category":1,"itemId":"material:MortalJade","quantity":66},{"category":2,"itemId":"九叶草","quantity":67}],)"
    R"("currentMapIndex":28,"mapProgressInitialized":1,"mapRemainingCounts":[68,69,70,71],)"
    R"("originLandCurrentLayer":72,"originLandCompletedToday":1,"originLandResetDate":20991231,)"
    R"("jiukuiXianxuCurrentLayer":273,"jiukuiXianxuCompletedToday":0,"jiukuiXianxuResetDate":20991230,)"
    R"("guardQuality":8,"guardLevel":374,"guardAttributeTypes":[3,1,4,7,5,2,6],"guardRerollCount":75,"guardLocked":1,)"
    R"("phantomForestUsedSecondsToday":1076,"phantomForestResetDate":20991229,"fairyPetStage":6,"fairyPetLevel":77,)"
    R"("skillReleaseRate":78,"bookSpiritFreeRerollUsed":1,"bookSpiritRerollCount":79,)"
    R"("lastSkillTrainingUnixSeconds":1780285166,"autoSellSkillBooksEnabled":1,)"
    R"("autoSellSkillBookTrainingRateThreshold":81,)"
    R"("skillSlots":[{"skillId":"XingHePo","trainingRate":82,"rank":3,"trainingPoints":83},)"
    R"({"skillId":"SuiMuJin","trainingRate":84,"rank":5,"trainingPoints":85}],)"
    R"("caveSpiritRate":86,"caveSpiritRerollCount":87,"caveLastClaimUnixSeconds":1700000088,)"
    R"("cultivationBoostMultiplier":50,"cultivationBoostExpireUnixSeconds":1700000089,)"
    R"("claimedMarketRewardIds":[2,5,11],"lotteryDrawCount":90000,"ultraRareSkillPityClaimed":0,)"
    R"("ultraRareSkillPityResetMigrationVersion":7,"lotteryPityScheduleMigrationVersion":5,)"
    R"("ultraRareSkillPityDebt":104,"cultivationBoost100xPityDebt":105,"extremeRealmTokenPityDebt":106,)"
    R"("breakLimitRealmTokenPityDebt":107,"ultraRareSkillPityProgress":91,"cultivationBoost100xPityProgress":92,)"
    R"("extremeRealmTokenPityProgress":108,"breakLimitRealmTokenPityProgress":109,)"
    R"("fairyPetLotteryPityMigrationVersion":3,"fairyPetStage6PityProgress":93,"fairyPetStage7PityProgress":110,)"
    R"("lotteryExchangeMigrationVersion":1,"lotteryExchangePoints":94,"lotteryExchangeSpentPoints":35095,)"
    R"("lotteryExchangeDrawBaseline":96,"lotteryExchangeExtremeRealmTokenCount":2,)"
    R"("lotteryExchangeBreakLimitRealmTokenCount":1,"lotteryExchangeGuardQuality7TokenCount":0,)"
    R"("lotteryExchangeGuardQuality8TokenCount":1,"lotteryExchangeGuardQuality9TokenCount":0,)"
    R"("redeemedLotteryTicketAllowance":97,"lotteryTicketDebt":98,"redeemDuplicateLotteryTicketPenaltyApplied":99,)"
    R"("pendingLotteryRewards":[{"category":2,"itemId":"灵芝","quantity":100},)"
    R"({"category":0,"itemId":"tool:BookSpirit","quantity":101}],"savedAtUnixSeconds":1700000102,)"
    R"("localIntegrityVersion":1,"localIntegrityChainCounter":103,"localIntegrityPayloadHash":"hash",)"
    R"("localIntegritySignature":"signature"})";

SaveData EveryFieldRecord() {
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
      .realmPathMode = 2,
      .realmSpecialStage = 1,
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
      .currentEquipmentTier = 1,
      .currentEquipmentSetNumber = 13,
      .equipmentStars = {1, 2, 3, 4, 5, 6, 7},
      .equipmentCompatibilityRate = 63,
      .equipmentSoulRerollCount = 64,
      .inventorySlots = {{0, "tool:LotteryTicket", 65}, {1, "material:MortalJade", 66}, {2, "九叶草", 67}},
      .currentMapIndex = 28,
      .mapProgressInitialized = 1,
      .mapRemainingCounts = {68, 69, 70, 71},
      .originLandCurrentLayer = 72,
      .originLandCompletedToday = 1,
      .originLandResetDate = 20'991'231,
      .jiukuiXianxuCurrentLayer = 273,
      .jiukuiXianxuCompletedToday = 0,
      .jiukuiXianxuResetDate = 20'991'230,
      .guardQuality = 8,
      .guardLevel = 374,
      .guardAttributeTypes = {3, 1, 4, 7, 5, 2, 6},
      .guardRerollCount = 75,
      .guardLocked = 1,
      .phantomForestUsedSecondsToday = 1'076,
      .phantomForestResetDate = 20'991'229,
      .fairyPetStage = 6,
      .fairyPetLevel = 77,
      .skillReleaseRate = 78,
      .bookSpiritFreeRerollUsed = 1,
      .bookSpiritRerollCount = 79,
      .lastSkillTrainingUnixSeconds = 1'780'285'166,
      .autoSellSkillBooksEnabled = 1,
      .autoSellSkillBookTrainingRateThreshold = 81,
      .skillSlots = {{"XingHePo", 82, 3, 83}, {"SuiMuJin", 84, 5, 85}},
      .caveSpiritRate = 86,
      .caveSpiritRerollCount = 87,
      .caveLastClaimUnixSeconds = 1'700'000'088,
      .cultivationBoostMultiplier = 50,
      .cultivationBoostExpireUnixSeconds = 1'700'000'089,
      .claimedMarketRewardIds = {2, 5, 11},
      .lottery = {.lotteryDrawCount = 90'000,
                  .ultraRareSkillPityClaimed = 0,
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
                  .lotteryExchangeMigrationVersion = 1,
                  .lotteryExchangePoints = 94,
                  .lotteryExchangeSpentPoints = 35'095,
                  .lotteryExchangeDrawBaseline = 96,
                  .lotteryExchangeExtremeRealmTokenCount = 2,
                  .lotteryExchangeBreakLimitRealmTokenCount = 1,
                  .lotteryExchangeGuardQuality7TokenCount = 0,
                  .lotteryExchangeGuardQuality8TokenCount = 1,
                  .lotteryExchangeGuardQuality9TokenCount = 0},
      .redeemedLotteryTicketAllowance = 97,
      .lotteryTicketDebt = 98,
      .redeemDuplicateLotteryTicketPenaltyApplied = 99,
      .pendingLotteryRewards = {{2, "灵芝", 100}, {0, "tool:BookSpirit", 101}},
      .savedAtUnixSeconds = 1'700'000'102,
      .localIntegrityVersion = 1,
      .localIntegrityChainCounter = 103,
      .localIntegrityPayloadHash = "hash",
      .localIntegritySignature = "signature",
  };
}

SaveData EveryFieldRecordAsReloaded() {
  SaveData data = EveryFieldRecord();
  data.lottery.ultraRareSkillPityResetMigrationVersion = 1;
  data.lottery.ultraRareSkillPityDebt = 0;
  data.lottery.cultivationBoost100xPityDebt = 0;
  data.lottery.extremeRealmTokenPityDebt = 0;
  data.lottery.breakLimitRealmTokenPityDebt = 0;
  data.lottery.extremeRealmTokenPityProgress = 0;
  data.lottery.breakLimitRealmTokenPityProgress = 0;
  data.lottery.fairyPetStage7PityProgress = 0;
  // Written afresh by every save, and sealed by the guard.
  data.savedAtUnixSeconds = 0;
  data.localIntegrityVersion = 0;
  data.localIntegrityChainCounter = 0;
  data.localIntegrityPayloadHash.clear();
  data.localIntegritySignature.clear();
  return data;
}

}  // namespace Halvenor
