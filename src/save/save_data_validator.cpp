/*
 * Checks a save record read from text against the game's rules before a load may use it, and gives
 * the first broken rule as the reason. Each rule takes the whole record and returns a `Flaw`,
 * which is empty while the rule holds; the table `kRules` puts them in order, and
 * `TryValidateForLocalLoad` walks it until one objects. The rules only read: a value out of range
 * is refused, not clamped or repaired. Order matters in the table, and also within a rule, where a
 * range check often guards the cast or lookup that follows it.
 */
#include "save/save_data_validator.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

#include "base/text.h"
#include "catalog/inventory_rule_service.h"
#include "catalog/map_config.h"
#include "catalog/realm_config.h"
#include "catalog/skill_rule_service.h"
#include "state/player_state.h"
#include "state/save_code_generator.h"

namespace Halvenor::SaveDataValidator {
namespace {

// Indices count from 0, so the last one is the count less one: 10 steps would end at index 9.
constexpr int kMaxKnownRealmIndex = RealmConfig::kStepCount - 1;
constexpr int kMaxKnownMapIndex = MapConfig::kSectCount - 1;
constexpr std::int64_t kMaxMapRemainingCount = MapConfig::kMaxEnemyCount;
constexpr std::size_t kDeviceIdLength = 32;
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

/// Why a record is refused; none while its rules hold.
using Flaw = std::optional<std::string>;

// Both ends are included. Narrower integers widen to 64 bits on the way in, so one helper serves
// every field.
bool InRange(std::int64_t value, std::int64_t min, std::int64_t max) { return value >= min && value <= max; }

bool IsFlag(std::int64_t value) { return InRange(value, 0, 1); }

bool IsPercent(int value) { return InRange(value, 0, 100); }

// Looks at the smallest value only, since the rest cannot be below it. The list must not be empty:
// `std::min` has no result for that.
bool NoneNegative(std::initializer_list<std::int64_t> values) { return std::min(values) >= 0; }

// The length must match exactly, and no character may lie outside `alphabet`. Nothing is trimmed
// here, so a caller that tolerates surrounding spaces trims first.
bool IsIdentifier(std::string_view text, std::size_t length, std::string_view alphabet) {
  return text.size() == length && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// A set drops repeats, so {2, 5, 2} shrinks from three values to two and fails. An empty list
// passes; a caller that needs entries must check for them itself.
bool AreDistinctAnd(const std::vector<int>& values, bool (*isValid)(int)) {
  return std::ranges::all_of(values, isValid) && std::set(values.begin(), values.end()).size() == values.size();
}

// Turns a condition into a rule's result. The reason is copied into the `Flaw`, so a view of a
// temporary string, such as one from `Concat`, may be passed.
Flaw Require(bool holds, std::string_view reason) { return holds ? Flaw() : Flaw(reason); }

// `maxLength` is an upper bound only: a shorter or empty array passes, and its missing entries are
// not reported. Values run from 0 to `max`, both included.
Flaw ValidateLongArray(const std::vector<std::int64_t>& values, std::size_t maxLength, std::int64_t max,
                       std::string_view label) {
  if (values.size() > maxLength) return Concat(label, " length is invalid.");
  return Require(std::ranges::all_of(values, [&](std::int64_t value) { return InRange(value, 0, max); }),
                 Concat(label, " value is out of range."));
}

Flaw ValidateInventorySlots(const std::vector<SaveInventorySlotData>& slots, std::string_view label) {
  if (std::ssize(slots) > InventoryRuleService::kMaxInventorySlots) return Concat(label, " slot count is invalid.");
  for (const SaveInventorySlotData& slot : slots) {
    // An empty slot is fine whatever its category says. Both halves must hold: quantity 0 with an
    // item id goes on to the next check and fails there, since a filled slot needs at least 1.
    if (slot.quantity == 0 && IsBlank(slot.itemId)) continue;
    if (!InRange(slot.quantity, 1, InventoryRuleService::kMaxStackAmount) ||
        !InventoryRuleService::IsDefinedCategory(slot.category)) {
      return Concat(label, " slot value is invalid.");
    }
    // The category was found to be a defined one just above, which is what makes the cast
    // meaningful. The id is judged together with its category, not alone.
    if (!InventoryRuleService::IsValidItem(static_cast<InventoryCategory>(slot.category), Trim(slot.itemId))) {
      return Concat(label, " item id is invalid.");
    }
  }
  return std::nullopt;
}

Flaw ValidateIdentity(const SaveData& data) {
  // Equality, not a minimum: a record of an older version fails here just as a newer one does, so
  // it must carry the current version before it is validated.
  if (data.version != SaveData::kCurrentVersion) return "Save payload version is invalid.";
  if (!PlayerIdentity::IsValidPlayerName(data.playerName)) return "Player name is invalid.";
  // Spaces around the save code and the device id are tolerated, while the player name above is
  // judged exactly as stored.
  if (!IsValidSaveCode(Trim(data.saveCode))) return "Save code is invalid.";
  return Require(IsValidDeviceId(Trim(data.deviceId)), "Device id is invalid.");
}

Flaw ValidateRealm(const SaveData& data) {
  if (!NoneNegative({data.saveRevision, data.accountCreatedAtUnixSeconds, data.cultivation, data.crystals,
                     data.realmLife, data.realmHolyPower, data.realmPhysicalAttack, data.realmPhysicalDefense,
                     data.realmMagicAttack, data.realmMagicDefense})) {
    return "Negative realm or resource value.";
  }
  // The lower bound is -1, not 0, so code that uses this index after validation must be ready for
  // -1.
  if (!InRange(data.realmIndex, -1, kMaxKnownRealmIndex)) return "Realm index is invalid.";
  // A mode or stage counts as known when normalizing leaves it as it was. The accepted values thus
  // stay defined in `RealmState` alone, with no second list here to keep in step.
  if (static_cast<int>(RealmState::NormalizeRealmPathMode(data.realmPathMode)) != data.realmPathMode ||
      static_cast<int>(RealmState::NormalizeRealmSpecialStage(data.realmSpecialStage)) != data.realmSpecialStage) {
    return "Realm path state is invalid.";
  }
  // The percents are compared with their capped copy, so any value that the cap would change
  // refuses the record.
  return Require(data.percents == data.percents.Capped(), "Combat percent value is out of range.");
}

Flaw ValidateEquipment(const SaveData& data) {
  constexpr std::string_view kInvalid = "Equipment state is invalid.";
  if (!IsFlag(data.currentEquipmentTier) ||
      !InRange(data.currentEquipmentSetNumber, EquipmentConfig::kMinSetNumber, EquipmentConfig::kMaxSetNumber)) {
    // A `string_view` does not convert to a string implicitly, so the `Flaw` is spelled out here,
    // unlike where a literal is returned.
    return Flaw(kInvalid);
  }
  if (Flaw flaw = ValidateLongArray(data.equipmentStars, kEquipmentSlots.size(), EquipmentConfig::kMaxStar,
                                    "Equipment stars")) {
    return flaw;
  }
  return Require(IsPercent(data.equipmentCompatibilityRate) && data.equipmentSoulRerollCount >= 0, kInvalid);
}

Flaw ValidateInventory(const SaveData& data) { return ValidateInventorySlots(data.inventorySlots, "Inventory"); }

Flaw ValidateMap(const SaveData& data) {
  if (!InRange(data.currentMapIndex, 0, kMaxKnownMapIndex) || !IsFlag(data.mapProgressInitialized)) {
    return "Map state is invalid.";
  }
  return ValidateLongArray(data.mapRemainingCounts, kMapEnemyRoles.size(), kMaxMapRemainingCount,
                           "Map remaining counts");
}

Flaw ValidateOriginLand(const SaveData& data) {
  return Require(InRange(data.originLandCurrentLayer, 1, kOriginLandMaxLayer) &&
                     IsFlag(data.originLandCompletedToday) && data.originLandResetDate >= 0,
                 "Origin land state is invalid.");
}

Flaw ValidateJiukuiXianxu(const SaveData& data) {
  return Require(InRange(data.jiukuiXianxuCurrentLayer, 1, kJiukuiXianxuMaxLayer) &&
                     IsFlag(data.jiukuiXianxuCompletedToday) && data.jiukuiXianxuResetDate >= 0,
                 "Jiukui Xianxu state is invalid.");
}

Flaw ValidateGuardState(const SaveData& data) {
  if (!InRange(data.guardQuality, 0, GuardState::kMaxQuality) || !InRange(data.guardLevel, 0, GuardState::kMaxLevel) ||
      data.guardRerollCount < 0 || !IsFlag(data.guardLocked)) {
    return "Guard state is invalid.";
  }
  const std::vector<int>& types = data.guardAttributeTypes;
  const auto isType = [](int type) { return GuardState::IsValidAttributeType(static_cast<GuardAttributeType>(type)); };
  // Attributes and quality come together: quality 0 needs an empty list, and any higher quality
  // needs at least one type. Quality 3 with no types fails, and so does quality 0 with one.
  if (types.empty() != (data.guardQuality == 0) || !AreDistinctAnd(types, isType)) {
    return "Guard attribute state is invalid.";
  }
  // Only a guard with the full number of attributes may be locked; an unlocked one may have fewer.
  return Require(data.guardLocked == 0 || types.size() == GuardState::kMaxAttributeCount,
                 "Guard lock state is invalid.");
}

Flaw ValidatePhantomForest(const SaveData& data) {
  return Require(InRange(data.phantomForestUsedSecondsToday, 0, kPhantomForestDailyLimitSeconds) &&
                     data.phantomForestResetDate >= 0,
                 "Phantom forest state is invalid.");
}

Flaw ValidateFairyPet(const SaveData& data) {
  // Stage 0 allows level 0 alone. A negative stage picks the larger limit here, but the range
  // check on the stage refuses it anyway.
  const int maxLevel = data.fairyPetStage == 0 ? 0 : FairyPetState::kMaxLevel;
  return Require(InRange(data.fairyPetStage, 0, FairyPetState::kMaxStage) && InRange(data.fairyPetLevel, 0, maxLevel),
                 "Fairy pet state is invalid.");
}

Flaw ValidateSkillSettings(const SaveData& data) {
  // The threshold may be 0 only while auto-selling is off; once it is on, it must be at least 1. A
  // flag other than 0 or 1 also gives 1 here and is refused by its own check below.
  const int minThreshold = data.autoSellSkillBooksEnabled == 0 ? 0 : 1;
  return Require(IsPercent(data.skillReleaseRate) && IsFlag(data.bookSpiritFreeRerollUsed) &&
                     NoneNegative({data.bookSpiritRerollCount, data.lastSkillTrainingUnixSeconds}) &&
                     IsFlag(data.autoSellSkillBooksEnabled) &&
                     InRange(data.autoSellSkillBookTrainingRateThreshold, minThreshold, kPerfectRate),
                 "Skill state is invalid.");
}

Flaw ValidateSkillSlots(const SaveData& data) {
  if (std::ssize(data.skillSlots) > SkillRuleService::kMaxLearnedSkillCount) return "Skill slot count is invalid.";
  // Holds views into the record's own strings, which outlive this function, so no id is copied.
  // Ids are compared trimmed: two that differ only in outer spaces are duplicates.
  std::set<std::string_view> seen;
  for (const SaveSkillSlotData& slot : data.skillSlots) {
    const std::string_view skillId = Trim(slot.skillId);
    // Skipped before the id reaches `seen`, so several empty slots do not count as duplicates. An
    // empty id with any progress left beside it is not skipped.
    if (skillId.empty() && slot.trainingRate == 0 && slot.rank == 0 && slot.trainingPoints == 0) continue;
    // The rank is checked here, before the training requirement is looked up by it below.
    if (!SkillRuleService::IsKnownSkillId(skillId) || !seen.insert(skillId).second ||
        !InRange(slot.trainingRate, 1, kPerfectRate) || !InRange(slot.rank, 0, SkillRuleService::kMaxRank) ||
        slot.trainingPoints < 0) {
      return "Skill slot value is invalid.";
    }
    // Only the top rank keeps a full bar; any other would have ranked up.
    const std::int64_t requirement = SkillRuleService::GetTrainingRequirement(slot.rank);
    // With a requirement of 100, for example, a lower rank may hold up to 99 points and the top
    // rank up to 100.
    const std::int64_t maxPoints = slot.rank == SkillRuleService::kMaxRank ? requirement : requirement - 1;
    if (slot.trainingPoints > maxPoints) return "Skill training points are invalid.";
  }
  return std::nullopt;
}

Flaw ValidateCave(const SaveData& data) {
  return Require(
      IsPercent(data.caveSpiritRate) && NoneNegative({data.caveSpiritRerollCount, data.caveLastClaimUnixSeconds}),
      "Cave state is invalid.");
}

Flaw ValidateBoost(const SaveData& data) {
  // 0 is accepted apart from the supported multipliers. The expiry is only kept from being
  // negative: neither its age nor its fit with the multiplier is judged.
  const int multiplier = data.cultivationBoostMultiplier;
  return Require((multiplier == 0 || CultivationBoostState::IsSupportedMultiplier(multiplier)) &&
                     data.cultivationBoostExpireUnixSeconds >= 0,
                 "Cultivation boost state is invalid.");
}

Flaw ValidateClaimedMarketRewards(const SaveData& data) {
  // The count is checked first, so an overlong list is refused before a set is built from it.
  if (std::ssize(data.claimedMarketRewardIds) > MarketState::kRewardCount) return "Market reward count is invalid.";
  return Require(AreDistinctAnd(data.claimedMarketRewardIds, MarketState::IsRewardId), "Market reward id is invalid.");
}

Flaw ValidateLottery(const SaveData& data) {
  bool holds = IsFlag(data.lottery.ultraRareSkillPityClaimed) &&
               NoneNegative({data.redeemedLotteryTicketAllowance, data.lotteryTicketDebt,
                             data.redeemDuplicateLotteryTicketPenaltyApplied});
  // Visits the counters through `Fields`, so one added there is checked without a change here.
  // `holds` is carried along in the condition, so a later good counter cannot hide an earlier bad
  // one.
  ServerLotteryStateSnapshot::Fields(
      data.lottery, [&](std::string_view /*key*/, std::int64_t counter) { holds = holds && counter >= 0; });
  return Require(holds, "Lottery state is invalid.");
}

/// No counter is negative by now, so the differences cannot overflow.
Flaw ValidateExchange(const SaveData& data) {
  return Require(LotteryState::IsLedgerSound(data.lottery), "Lottery exchange state is invalid.");
}

Flaw ValidatePendingRewards(const SaveData& data) {
  // Rewards still waiting obey the inventory's rules, its limit on slots included.
  return ValidateInventorySlots(data.pendingLotteryRewards, "Pending lottery rewards");
}

Flaw ValidateMetadata(const SaveData& data) {
  // Only the signs are checked. Whether the stored hash and signature fit the record is not
  // decided here.
  return Require(NoneNegative({data.savedAtUnixSeconds, data.localIntegrityVersion, data.localIntegrityChainCounter}),
                 "Save metadata is invalid.");
}

// A new rule takes effect only once it is listed here, with the same signature as the others.
// `ValidateLottery` must stay before `ValidateExchange`, which relies on its refusal of negative
// counters. For a record with several flaws, the order also decides which reason is reported.
constexpr std::array kRules{
    ValidateIdentity,     ValidateRealm,         ValidateEquipment,
    ValidateInventory,    ValidateMap,           ValidateOriginLand,
    ValidateJiukuiXianxu, ValidateGuardState,    ValidatePhantomForest,
    ValidateFairyPet,     ValidateSkillSettings, ValidateSkillSlots,
    ValidateCave,         ValidateBoost,         ValidateClaimedMarketRewards,
    ValidateLottery,      ValidateExchange,      ValidatePendingRewards,
    ValidateMetadata,
};

}  // namespace

bool IsValidSaveCode(std::string_view text) {
  return IsIdentifier(text, SaveCodeGenerator::kSaveCodeLength, SaveCodeGenerator::kAlphabet);
}

// Digits of either case are accepted, so code that compares two ids must allow for a difference in
// case.
bool IsValidDeviceId(std::string_view text) { return IsIdentifier(text, kDeviceIdLength, kHexDigits); }

// Stops at the first flaw, so later rules may rely on what earlier ones established. The record is
// valid only when the whole table passes.
SaveValidationResult TryValidateForLocalLoad(const SaveData& data) {
  for (const auto rule : kRules) {
    if (Flaw flaw = rule(data)) return {.reason = std::move(*flaw)};
  }
  return {.valid = true};
}

}  // namespace Halvenor::SaveDataValidator
