/*
 * Holds the flat record a player's progress is saved as, with the rows for its item stacks and
 * skills. Each struct lists its members once in a static `Fields`, which hands a key and a
 * reference to a visitor, so writing and reading can share one list. `SaveData::Fields` passes its
 * visitor on to the combat percents and the lottery snapshot, whose entries therefore arrive
 * between its own. Numbers stay raw here, while `SkillState` and `TowerState` apply their ranges
 * in their own setters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/combat_percents.h"
#include "state/server_lottery_state_snapshot.h"

namespace Halvenor {

/// One stack of the inventory or of the pending lottery rewards.
struct SaveInventorySlotData {
  // Nothing in this struct limits the number to known categories, so check it before using it as
  // an index or an enum.
  int category = 0;
  std::string itemId;
  std::int64_t quantity = 0;

  bool operator==(const SaveInventorySlotData&) const = default;

  // `self` is a deduced reference: a const row gives a writer const members, and a mutable row
  // gives a reader members it can fill.
  static void Fields(auto& self, auto&& field) {
    field("category", self.category);
    field("itemId", self.itemId);
    field("quantity", self.quantity);
  }
};

/// One learned skill.
struct SaveSkillSlotData {
  // Owns its text, while a `LearnedSkillSlotView` only points at a built-in id. A loaded id must
  // be exchanged for the built-in one before it enters a slot, as `TryLearnSkill` does by storing
  // `skill->id`.
  std::string skillId;
  int trainingRate = 0;
  int rank = 0;
  std::int64_t trainingPoints = 0;

  bool operator==(const SaveSkillSlotData&) const = default;

  static void Fields(auto& self, auto&& field) {
    field("skillId", self.skillId);
    field("trainingRate", self.trainingRate);
    field("rank", self.rank);
    field("trainingPoints", self.trainingPoints);
  }
};

/// The whole player as a save stores it: raw numbers, with flags as 0 or 1, that nothing has checked yet. Its JSON text
/// is hashed and signed, so the keys and their order never change.
struct SaveData {
  static constexpr int kCurrentVersion = 2;

  // A default record already claims the current version, so a visitor that skips a missing key
  // leaves 2 here, not 0.
  int version = kCurrentVersion;
  std::int64_t saveRevision = 0;
  std::int64_t accountCreatedAtUnixSeconds = 0;
  std::string playerName;
  std::string saveCode;
  std::string deviceId;

  std::int64_t cultivation = 0;
  std::int64_t crystals = 0;

  // Starts at -1, which points at no entry, while 0 would name the first one.
  int realmIndex = -1;
  int realmPathMode = 0;
  int realmSpecialStage = 0;
  std::int64_t realmLife = 0;
  std::int64_t realmHolyPower = 0;
  std::int64_t realmPhysicalAttack = 0;
  std::int64_t realmPhysicalDefense = 0;
  std::int64_t realmMagicAttack = 0;
  std::int64_t realmMagicDefense = 0;

  CombatPercents percents;

  int currentEquipmentTier = 0;
  int currentEquipmentSetNumber = 20;
  std::vector<std::int64_t> equipmentStars;
  int equipmentCompatibilityRate = 0;
  std::int64_t equipmentSoulRerollCount = 0;

  std::vector<SaveInventorySlotData> inventorySlots;

  int currentMapIndex = 0;
  int mapProgressInitialized = 0;
  std::vector<std::int64_t> mapRemainingCounts;

  // Layers count from 1, as in `TowerState`, whose setter turns 0 into 1.
  int originLandCurrentLayer = 1;
  int originLandCompletedToday = 0;
  // Any positive date key is later than 0, so with 0 here `TowerState::EnsureDailyReset` goes back
  // to layer 1, whatever layer is stored beside it.
  int originLandResetDate = 0;
  int jiukuiXianxuCurrentLayer = 1;
  int jiukuiXianxuCompletedToday = 0;
  int jiukuiXianxuResetDate = 0;

  int guardQuality = 0;
  int guardLevel = 0;
  std::vector<int> guardAttributeTypes;
  std::int64_t guardRerollCount = 0;
  int guardLocked = 0;

  // Counts the time used, not the time left: 1700 here leaves 100 of the 1800 seconds.
  int phantomForestUsedSecondsToday = 0;
  int phantomForestResetDate = 0;

  int fairyPetStage = 1;
  int fairyPetLevel = 0;

  int skillReleaseRate = 0;
  int bookSpiritFreeRerollUsed = 0;
  std::int64_t bookSpiritRerollCount = 0;
  // At 0, the first `SettleSkillTrainingProgress` only sets the clock and credits no points.
  std::int64_t lastSkillTrainingUnixSeconds = 0;
  int autoSellSkillBooksEnabled = 0;
  // 0 lies outside 1..100, so `SetSkillBookAutoSellSettings` replaces it with the default of 50.
  int autoSellSkillBookTrainingRateThreshold = 0;
  // A row has no slot index, so its place in this vector is the only trace of where the skill
  // stood.
  std::vector<SaveSkillSlotData> skillSlots;

  int caveSpiritRate = 0;
  std::int64_t caveSpiritRerollCount = 0;
  std::int64_t caveLastClaimUnixSeconds = 0;

  int cultivationBoostMultiplier = 0;
  std::int64_t cultivationBoostExpireUnixSeconds = 0;

  std::vector<int> claimedMarketRewardIds;

  ServerLotteryStateSnapshot lottery;
  std::int64_t redeemedLotteryTicketAllowance = 0;
  std::int64_t lotteryTicketDebt = 0;
  std::int64_t redeemDuplicateLotteryTicketPenaltyApplied = 0;
  std::vector<SaveInventorySlotData> pendingLotteryRewards;

  std::int64_t savedAtUnixSeconds = 0;

  // The integrity guard fills these when it seals the record.
  int localIntegrityVersion = 0;
  std::int64_t localIntegrityChainCounter = 0;
  std::string localIntegrityPayloadHash;
  std::string localIntegritySignature;

  // Compares the save time and the seal too, so two records with the same progress but different
  // seals are unequal.
  bool operator==(const SaveData&) const = default;

  // A member left out of this list still counts in `operator==` but never reaches a visitor, so a
  // new member needs an entry here as well.
  static void Fields(auto& self, auto&& field) {
    field("version", self.version);
    field("saveRevision", self.saveRevision);
    field("accountCreatedAtUnixSeconds", self.accountCreatedAtUnixSeconds);
    field("playerName", self.playerName);
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("cultivation", self.cultivation);
    field("crystals", self.crystals);
    field("realmIndex", self.realmIndex);
    field("realmPathMode", self.realmPathMode);
    field("realmSpecialStage", self.realmSpecialStage);
    field("realmLife", self.realmLife);
    field("realmHolyPower", self.realmHolyPower);
    field("realmPhysicalAttack", self.realmPhysicalAttack);
    field("realmPhysicalDefense", self.realmPhysicalDefense);
    field("realmMagicAttack", self.realmMagicAttack);
    field("realmMagicDefense", self.realmMagicDefense);
    // No key for the struct itself goes to the visitor; its entries follow `realmMagicDefense`
    // directly.
    CombatPercents::Fields(self.percents, field);
    field("currentEquipmentTier", self.currentEquipmentTier);
    field("currentEquipmentSetNumber", self.currentEquipmentSetNumber);
    field("equipmentStars", self.equipmentStars);
    field("equipmentCompatibilityRate", self.equipmentCompatibilityRate);
    field("equipmentSoulRerollCount", self.equipmentSoulRerollCount);
    field("inventorySlots", self.inventorySlots);
    field("currentMapIndex", self.currentMapIndex);
    field("mapProgressInitialized", self.mapProgressInitialized);
    field("mapRemainingCounts", self.mapRemainingCounts);
    field("originLandCurrentLayer", self.originLandCurrentLayer);
    field("originLandCompletedToday", self.originLandCompletedToday);
    field("originLandResetDate", self.originLandResetDate);
    field("jiukuiXianxuCurrentLayer", self.jiukuiXianxuCurrentLayer);
    field("jiukuiXianxuCompletedToday", self.jiukuiXianxuCompletedToday);
    field("jiukuiXianxuResetDate", self.jiukuiXianxuResetDate);
    field("guardQuality", self.guardQuality);
    field("guardLevel", self.guardLevel);
    field("guardAttributeTypes", self.guardAttributeTypes);
    field("guardRerollCount", self.guardRerollCount);
    field("guardLocked", self.guardLocked);
    field("phantomForestUsedSecondsToday", self.phantomForestUsedSecondsToday);
    field("phantomForestResetDate", self.phantomForestResetDate);
    field("fairyPetStage", self.fairyPetStage);
    field("fairyPetLevel", self.fairyPetLevel);
    field("skillReleaseRate", self.skillReleaseRate);
    field("bookSpiritFreeRerollUsed", self.bookSpiritFreeRerollUsed);
    field("bookSpiritRerollCount", self.bookSpiritRerollCount);
    field("lastSkillTrainingUnixSeconds", self.lastSkillTrainingUnixSeconds);
    field("autoSellSkillBooksEnabled", self.autoSellSkillBooksEnabled);
    field("autoSellSkillBookTrainingRateThreshold", self.autoSellSkillBookTrainingRateThreshold);
    // The vector is handed over whole, so the visitor has to walk the rows itself, through
    // `SaveSkillSlotData::Fields`.
    field("skillSlots", self.skillSlots);
    field("caveSpiritRate", self.caveSpiritRate);
    field("caveSpiritRerollCount", self.caveSpiritRerollCount);
    field("caveLastClaimUnixSeconds", self.caveLastClaimUnixSeconds);
    field("cultivationBoostMultiplier", self.cultivationBoostMultiplier);
    field("cultivationBoostExpireUnixSeconds", self.cultivationBoostExpireUnixSeconds);
    field("claimedMarketRewardIds", self.claimedMarketRewardIds);
    // `lotteryDrawCount` comes right after `claimedMarketRewardIds`, with no `lottery` key around
    // it. A key added to this record must therefore differ from those of the snapshot too.
    ServerLotteryStateSnapshot::Fields(self.lottery, field);
    field("redeemedLotteryTicketAllowance", self.redeemedLotteryTicketAllowance);
    field("lotteryTicketDebt", self.lotteryTicketDebt);
    field("redeemDuplicateLotteryTicketPenaltyApplied", self.redeemDuplicateLotteryTicketPenaltyApplied);
    field("pendingLotteryRewards", self.pendingLotteryRewards);
    field("savedAtUnixSeconds", self.savedAtUnixSeconds);
    field("localIntegrityVersion", self.localIntegrityVersion);
    field("localIntegrityChainCounter", self.localIntegrityChainCounter);
    // A hash cannot cover its own text, so code that computes it has to keep this value out of its
    // input.
    field("localIntegrityPayloadHash", self.localIntegrityPayloadHash);
    field("localIntegritySignature", self.localIntegritySignature);
  }
};

}  // namespace Halvenor
