// Between PlayerState and SaveData. Each group of features has its two directions side by side; loading needs no range
// checks of its own, because the state's members clamp what they are given.
#include "base/text.h"
#include "state/player_state.h"
#include "state/save_data.h"

namespace Halvenor {
namespace {

using InventoryRuleService::NormalizeCategory;

// Flags are stored as integers. The loaders take a number above 0 as true, so 0 and negative
// values both read as false.
int Flag(bool value) { return value ? 1 : 0; }

/// Fills a fixed array from a stored one, which may be shorter or longer.
void LoadFixedArray(const std::vector<std::int64_t>& stored, auto& array) {
  // Copies only as many values as both sides have. Three stored values leave the rest of a longer
  // array as it was, so callers pass one that still holds its defaults.
  std::copy_n(stored.begin(), std::min(stored.size(), array.values.size()), array.begin());
}

// Used for the inventory and for the pending lottery rewards alike, so a change to the row format
// affects both.
std::vector<SaveInventorySlotData> ToRows(const Inventory& inventory) {
  std::vector<SaveInventorySlotData> rows;
  for (auto& [category, itemId, quantity] : inventory.Stacks()) {
    rows.push_back({.category = static_cast<int>(category), .itemId = std::move(itemId), .quantity = quantity});
  }
  return rows;
}

void SaveIdentity(const PlayerIdentity& identity, SaveData& data) {
  // The revision is written as it stands; nothing on the way to the record raises it.
  data.saveRevision = identity.saveRevision;
  data.accountCreatedAtUnixSeconds = identity.accountCreatedAtUnixSeconds;
  data.playerName = identity.playerName;
  data.saveCode = identity.saveCode;
  data.deviceId = identity.deviceId;
}

void LoadIdentity(const SaveData& data, PlayerIdentity& identity) {
  // A stored name is trimmed but not held against IsValidPlayerName, so a name that breaks the
  // rules for new ones still loads. The codes are trimmed too, which turns a blank one into an
  // empty string.
  identity = {.playerName = PlayerIdentity::NormalizeName(data.playerName),
              .saveCode = std::string(Trim(data.saveCode)),
              .deviceId = std::string(Trim(data.deviceId)),
              .saveRevision = data.saveRevision,
              .accountCreatedAtUnixSeconds = data.accountCreatedAtUnixSeconds};
  // A record without a save code or device id gets new random ones here, so loading that same
  // record twice gives two different identities.
  identity.EnsureIdentity();
  // Has to follow the name, since only a named account with a time of 0 is given the legacy time.
  identity.EnsureAccountCreationTimeForSave();
}

// The path and the stage are stored as the numbers of their enumerators, so the order of those
// enumerators is part of the save format.
void SaveCharacter(const PlayerState& state, SaveData& data) {
  data.cultivation = state.cultivation;
  data.crystals = state.crystals;
  data.realmIndex = state.realm.index;
  data.realmPathMode = static_cast<int>(state.realm.pathMode);
  data.realmSpecialStage = static_cast<int>(state.realm.specialStage);
  data.realmLife = state.realm.life;
  data.realmHolyPower = state.realm.holyPower;
  data.realmPhysicalAttack = state.realm.physicalAttack;
  data.realmPhysicalDefense = state.realm.physicalDefense;
  data.realmMagicAttack = state.realm.magicAttack;
  data.realmMagicDefense = state.realm.magicDefense;
  data.percents = *state.percents;
  data.cultivationBoostMultiplier = state.boost.Multiplier();
  data.cultivationBoostExpireUnixSeconds = state.boost.ExpireUnixSeconds();
}

void LoadCharacter(const SaveData& data, PlayerState& state) {
  state.cultivation = data.cultivation;
  state.crystals = data.crystals;
  // Path and stage numbers outside 0 to 2 fall back to Normal and None, so a stored path of 7
  // loads as Normal.
  state.realm = {.index = data.realmIndex,
                 .pathMode = RealmState::NormalizeRealmPathMode(data.realmPathMode),
                 .specialStage = RealmState::NormalizeRealmSpecialStage(data.realmSpecialStage),
                 .life = data.realmLife,
                 .holyPower = data.realmHolyPower,
                 .physicalAttack = data.realmPhysicalAttack,
                 .physicalDefense = data.realmPhysicalDefense,
                 .magicAttack = data.realmMagicAttack,
                 .magicDefense = data.realmMagicDefense};
  state.percents = data.percents;
  state.boost.SetCultivationBoost(data.cultivationBoostMultiplier, data.cultivationBoostExpireUnixSeconds);
}

void SaveEquipment(const EquipmentState& equipment, SaveData& data) {
  data.currentEquipmentTier = static_cast<int>(equipment.tier);
  data.currentEquipmentSetNumber = equipment.setNumber;
  data.equipmentStars.assign(equipment.stars.begin(), equipment.stars.end());
  data.equipmentCompatibilityRate = equipment.compatibilityRate;
  data.equipmentSoulRerollCount = equipment.soulRerollCount;
}

void LoadEquipment(const SaveData& data, EquipmentState& equipment) {
  equipment.tier = EquipmentConfig::NormalizeTier(data.currentEquipmentTier);
  // A stored number of 0 or less counts as absent and leaves the default of a new state, rather
  // than being clamped.
  if (data.currentEquipmentSetNumber > 0) equipment.setNumber = data.currentEquipmentSetNumber;
  LoadFixedArray(data.equipmentStars, equipment.stars);
  equipment.compatibilityRate = data.equipmentCompatibilityRate;
  equipment.soulRerollCount = data.equipmentSoulRerollCount;
}

void SaveAdventures(const PlayerState& state, SaveData& data) {
  data.currentMapIndex = state.map.currentIndex;
  data.mapProgressInitialized = Flag(state.map.progressInitialized);
  // Written even while progressInitialized is false; the flag stored beside the counts then makes
  // EnsureMapState fill them anew after loading.
  data.mapRemainingCounts.assign(state.map.remainingCounts.begin(), state.map.remainingCounts.end());
  data.originLandCurrentLayer = state.originLand.CurrentLayer();
  data.originLandCompletedToday = Flag(state.originLand.completedToday);
  data.originLandResetDate = state.originLand.resetDate;
  data.jiukuiXianxuCurrentLayer = state.jiukuiXianxu.CurrentLayer();
  data.jiukuiXianxuCompletedToday = Flag(state.jiukuiXianxu.completedToday);
  data.jiukuiXianxuResetDate = state.jiukuiXianxu.resetDate;
  data.phantomForestUsedSecondsToday = state.phantomForest.usedSecondsToday;
  data.phantomForestResetDate = state.phantomForest.resetDate;
}

void LoadAdventures(const SaveData& data, PlayerState& state) {
  // The index is not compared with the map table, which is not at hand here; EnsureMapState brings
  // it into range on first use. Replacing the whole record also resets the counts before the
  // stored ones are copied in.
  state.map = {.currentIndex = data.currentMapIndex, .progressInitialized = data.mapProgressInitialized > 0};
  LoadFixedArray(data.mapRemainingCounts, state.map.remainingCounts);
  // The towers are filled member by member because each was constructed with its own highest
  // layer, which a new record would have to be given again.
  state.originLand.SetCurrentLayer(data.originLandCurrentLayer);
  state.originLand.completedToday = data.originLandCompletedToday > 0;
  state.originLand.resetDate = data.originLandResetDate;
  state.jiukuiXianxu.SetCurrentLayer(data.jiukuiXianxuCurrentLayer);
  state.jiukuiXianxu.completedToday = data.jiukuiXianxuCompletedToday > 0;
  state.jiukuiXianxu.resetDate = data.jiukuiXianxuResetDate;
  state.phantomForest = {.usedSecondsToday = data.phantomForestUsedSecondsToday,
                         .resetDate = data.phantomForestResetDate};
}

void SaveCompanions(const PlayerState& state, SaveData& data) {
  data.guardQuality = state.guard.Quality();
  data.guardLevel = state.guard.level;
  // Appends to the list, so the record must come in with an empty one, as the fresh record from
  // ToSaveData does.
  for (const GuardAttributeType type : state.guard.AttributeTypes()) {
    data.guardAttributeTypes.push_back(static_cast<int>(type));
  }
  data.guardRerollCount = state.guard.rerollCount;
  data.guardLocked = Flag(state.guard.Locked());
  data.fairyPetStage = state.fairyPet.stage;
  data.fairyPetLevel = state.fairyPet.level;
  data.caveSpiritRate = state.cave.spiritRate;
  data.caveSpiritRerollCount = state.cave.spiritRerollCount;
  data.caveLastClaimUnixSeconds = state.cave.lastClaimUnixSeconds;
}

void LoadCompanions(const SaveData& data, PlayerState& state) {
  std::vector<GuardAttributeType> attributes(data.guardAttributeTypes.size());
  // The conversion accepts any int, so a number that names no attribute reaches SetGuardRoll as it
  // is.
  std::ranges::transform(data.guardAttributeTypes, attributes.begin(),
                         [](int type) { return GuardAttributeType{type}; });
  state.guard.SetGuardRoll(data.guardQuality, attributes, data.guardLocked > 0);
  // The level and the reroll count are written after the roll, so the stored values stand whatever
  // SetGuardRoll does to them.
  state.guard.level = data.guardLevel;
  state.guard.rerollCount = data.guardRerollCount;
  state.fairyPet = {.stage = data.fairyPetStage, .level = data.fairyPetLevel};
  state.cave = {.spiritRate = data.caveSpiritRate,
                .spiritRerollCount = data.caveSpiritRerollCount,
                .lastClaimUnixSeconds = data.caveLastClaimUnixSeconds};
}

void SaveSkills(const SkillState& skills, SaveData& data) {
  data.skillReleaseRate = skills.releaseRate;
  data.bookSpiritFreeRerollUsed = Flag(skills.bookSpiritFreeRerollUsed);
  data.bookSpiritRerollCount = skills.bookSpiritRerollCount;
  data.lastSkillTrainingUnixSeconds = skills.lastTrainingUnixSeconds;
  data.autoSellSkillBooksEnabled = Flag(skills.AutoSellSkillBooksEnabled());
  data.autoSellSkillBookTrainingRateThreshold = skills.AutoSellSkillBookTrainingRateThreshold();
  for (const LearnedSkillSlotView& slot : skills.Slots()) {
    // Empty slots get no row and slot positions are not stored: skills in the first and third
    // slots become the first and second rows.
    if (!slot.IsOccupied()) continue;
    data.skillSlots.push_back({.skillId = std::string(slot.skillId),
                               .trainingRate = slot.trainingRate,
                               .rank = slot.rank,
                               .trainingPoints = slot.trainingPoints});
  }
}

void LoadSkills(const SaveData& data, SkillState& skills) {
  skills.releaseRate = data.skillReleaseRate;
  skills.bookSpiritFreeRerollUsed = data.bookSpiritFreeRerollUsed > 0;
  skills.bookSpiritRerollCount = data.bookSpiritRerollCount;
  skills.lastTrainingUnixSeconds = data.lastSkillTrainingUnixSeconds;
  skills.SetSkillBookAutoSellSettings(data.autoSellSkillBooksEnabled > 0, data.autoSellSkillBookTrainingRateThreshold);
  for (const SaveSkillSlotData& row : data.skillSlots) {
    // Each row is learned anew, in stored order. The result is not looked at, so a refused row
    // does not keep the later ones from loading.
    skills.TryLearnSkill(row.skillId, row.trainingRate, {.rank = row.rank, .trainingPoints = row.trainingPoints});
  }
}

void SaveLottery(const LotteryState& lottery, SaveData& data) {
  // Copies all counters first, so that the stamps below are capped in the record alone and the
  // state keeps its own values. A stamp of 3,000,000,000 is written as 2,147,483,647.
  data.lottery = lottery.Counters();
  // Other readers of the save keep the version stamps in 32 bits.
  for (std::int64_t* stamp :
       {&data.lottery.ultraRareSkillPityResetMigrationVersion, &data.lottery.lotteryPityScheduleMigrationVersion,
        &data.lottery.fairyPetLotteryPityMigrationVersion, &data.lottery.lotteryExchangeMigrationVersion}) {
    *stamp = Saturate<int>(*stamp);
  }
  data.redeemedLotteryTicketAllowance = lottery.redeemedLotteryTicketAllowance;
  data.lotteryTicketDebt = lottery.lotteryTicketDebt;
  data.redeemDuplicateLotteryTicketPenaltyApplied = lottery.redeemDuplicateLotteryTicketPenaltyApplied;
  data.pendingLotteryRewards = ToRows(lottery.pendingLotteryRewards);
}

void LoadLottery(const SaveData& data, LotteryState& lottery) {
  // Migration comes before SetCounters, so that counters stored under older rules do not enter the
  // state unconverted.
  lottery.SetCounters(LotteryState::Migrate(data.lottery));
  lottery.redeemedLotteryTicketAllowance = data.redeemedLotteryTicketAllowance;
  lottery.lotteryTicketDebt = data.lotteryTicketDebt;
  lottery.redeemDuplicateLotteryTicketPenaltyApplied = data.redeemDuplicateLotteryTicketPenaltyApplied;
  for (const SaveInventorySlotData& row : data.pendingLotteryRewards) {
    // Takes as much of a row as there is room for, whereas LoadBelongings adds its rows with
    // TryAddInventoryItem.
    lottery.pendingLotteryRewards.AddWhatFits(NormalizeCategory(row.category), row.itemId, row.quantity);
  }
}

void SaveBelongings(const PlayerState& state, SaveData& data) {
  // Claims are stored as a list of ids in ascending order, so claimed rewards 0 and 5 give the
  // list 0, 5 and unclaimed ones leave no trace.
  for (int id = 0; id < MarketState::kRewardCount; ++id) {
    if (state.market.IsMarketRewardClaimed(id)) data.claimedMarketRewardIds.push_back(id);
  }
  data.inventorySlots = ToRows(state.inventory);
}

void LoadBelongings(const SaveData& data, PlayerState& state) {
  // An id outside 0 to 13 is ignored, and a repeated one sets the same bit again, so the list
  // needs no checking first.
  for (const int id : data.claimedMarketRewardIds) state.market.MarkMarketRewardClaimed(id);
  for (const SaveInventorySlotData& row : data.inventorySlots) {
    // The result is not looked at: a row that cannot be added is passed over and the rows after it
    // still load.
    state.inventory.TryAddInventoryItem(NormalizeCategory(row.category), row.itemId, row.quantity);
  }
}

}  // namespace

SaveData PlayerState::ToSaveData(const Clock& clock) {
  // Filled in the state and not just in the record; otherwise each save of a state without
  // identifiers would carry different ones. This is why saving is not const.
  identity.EnsureIdentity();
  // Must run before SaveIdentity copies the time, so that a named account with a time of 0 is
  // written with the legacy value 1.
  identity.EnsureAccountCreationTimeForSave();

  // Some of the functions below append to lists, so each runs once, on a new record.
  SaveData data;
  SaveIdentity(identity, data);
  SaveCharacter(*this, data);
  SaveEquipment(equipment, data);
  SaveAdventures(*this, data);
  SaveCompanions(*this, data);
  SaveSkills(skills, data);
  SaveLottery(lottery, data);
  SaveBelongings(*this, data);
  // A device clock set before 1970 must not make the record invalid, and with it every save fail.
  data.savedAtUnixSeconds = NonNegative(clock.UtcNowUnixSeconds());
  return data;
}

PlayerState PlayerState::FromSaveData(const SaveData& data) {
  // Starts from the defaults, which remain wherever a loader skips a value or a stored list is too
  // short. The loaders fill separate members and do not read each other's, so their order is free.
  // The time of saving is not read back, as the state has no member for it.
  PlayerState state;
  LoadIdentity(data, state.identity);
  LoadCharacter(data, state);
  LoadEquipment(data, state.equipment);
  LoadAdventures(data, state);
  LoadCompanions(data, state);
  LoadSkills(data, state.skills);
  LoadLottery(data, state.lottery);
  LoadBelongings(data, state);
  return state;
}

}  // namespace Halvenor
