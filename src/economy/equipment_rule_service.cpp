/*
 * Works out names, stats and the order of the sets without touching the player's state. A piece's
 * stats start from its share of the previous set, move towards its share of this set with the
 * stars, and are then multiplied by the compatibility. The total adds the seven pieces to the
 * set's percents. The climb runs through Desolate and then Primordial, with set numbers falling in
 * both.
 */
#include "economy/equipment_rule_service.h"

#include "base/text.h"

namespace Halvenor::EquipmentRuleService {
namespace {

// A divisor equals the number of slots that share the stat: three for attack, two each for defence
// and life. The pieces together thus give the set's whole stat, apart from rounding, and a change
// to the slots has to keep this so.
constexpr EquipmentStats kAttackShare{.physicalAttack = 3, .magicAttack = 3};
constexpr EquipmentStats kDefenseShare{.physicalDefense = 2, .magicDefense = 2};
constexpr EquipmentStats kLifeShare{.life = 2};

struct SlotRule {
  std::string_view displayName;
  /// What each of the set's flat stats is divided by for this slot; 0 where the slot has none of it.
  EquipmentStats divisors;
};

// Rows are looked up by slot, so they must stay in the order of the enum.
constexpr EnumArray<EquipmentSlot, SlotRule, kEquipmentSlots.size()> kSlotRules{{{
    {"武器", kAttackShare},
    {"项链", kAttackShare},
    {"戒指", kAttackShare},
    {"盾牌", kDefenseShare},
    {"头盔", kDefenseShare},
    {"护腕", kLifeShare},
    {"披风", kLifeShare},
}}};

// The lowest Desolate set comes before the highest Primordial one. The highest Desolate set has
// nothing before it, and null makes its stats grow from zero.
const EquipmentSetDefinition* FindPreviousSetInProgression(const EquipmentConfig& config,
                                                           const EquipmentSetDefinition& set) {
  if (set.setNumber < EquipmentConfig::kMaxSetNumber) return config.GetSet(set.tier, set.setNumber + 1);
  if (set.tier == EquipmentTier::Desolate) return nullptr;
  return config.GetSet(EquipmentTier::Desolate, EquipmentConfig::kMinSetNumber);
}

/// Each percent adds a tenth, and the last one nearly doubles all that.
std::int64_t ScaleCompatibility(std::int64_t value, int compatibilityPercent) {
  // In tenths, 0% gives 10 and leaves the value as it is, 50% gives 60, 99% gives 109 and 100%
  // gives 210, or 21 times the value.
  const int tenths = compatibilityPercent == kPerfectRate ? 210 : compatibilityPercent + 10;
  // The limit is compared by dividing, because the product itself could overflow. A negative value
  // counts as zero.
  return value > kMaxAmount / tenths ? kMaxAmount : NonNegative(value) * tenths / 10;
}

EquipmentStats SlotStats(const EquipmentSetDefinition& set, const EquipmentSetDefinition* previous, EquipmentSlot slot,
                         EquipmentState::Star star, Percent<> compatibility) {
  EquipmentStats stats;
  for (const FlatStat stat : kFlatStats) {
    const std::int64_t divisor = kSlotRules[slot].divisors.*stat;
    if (divisor == 0) continue;
    const std::int64_t from = previous != nullptr ? previous->stats.*stat / divisor : 0;
    // One step is given at star 0 already. With shares of 100 before and 320 now, star 0 gives
    // 120, star 4 gives 200 and star 10 the full 320, so the next set at star 0 carries on from
    // there.
    const std::int64_t gained = Scale(set.stats.*stat / divisor - from, star + 1, EquipmentConfig::kMaxStar + 1);
    stats.*stat = ScaleCompatibility(from + gained, compatibility);
  }
  return stats;
}

}  // namespace

std::string_view GetSlotDisplayName(EquipmentSlot slot) { return kSlotRules[slot].displayName; }

std::string GetEquipmentName(const EquipmentSetDefinition* set, EquipmentSlot slot) {
  // A weapon is named as a sword, not by its slot's display name.
  return Concat(set != nullptr ? set->setName : "山野行旅", "·",
                slot == EquipmentSlot::Weapon ? "剑" : GetSlotDisplayName(slot));
}

EquipmentStats CalculateSlotStats(const EquipmentConfig& config, const EquipmentSetDefinition* set, EquipmentSlot slot,
                                  int star, int compatibilityPercent) {
  if (set == nullptr) return {};
  return SlotStats(*set, FindPreviousSetInProgression(config, *set), slot, star, compatibilityPercent);
}

const EquipmentSetDefinition* GetWornSet(const PlayerState& state, const EquipmentConfig& config) {
  const EquipmentSetDefinition* set = state.equipment.CurrentSet(config);
  return set != nullptr ? set : config.GetDefaultSet();
}

EquipmentStats CalculateEquipmentTotal(const PlayerState& state, const EquipmentConfig& config) {
  const EquipmentSetDefinition* set = GetWornSet(state, config);
  if (set == nullptr) return {};

  const EquipmentSetDefinition* previous = FindPreviousSetInProgression(config, *set);
  // The percents are taken once from the set; neither stars nor compatibility change them, and the
  // pieces add flat stats alone.
  EquipmentStats total{.percents = set->stats.percents};
  for (const EquipmentSlot slot : kEquipmentSlots) {
    total = total + SlotStats(*set, previous, slot, state.equipment.stars[slot], state.equipment.compatibilityRate);
  }
  return total;
}

bool IsMaxEquipmentSet(EquipmentTier tier, int setNumber) {
  return tier == EquipmentTier::Primordial && setNumber <= EquipmentConfig::kMinSetNumber;
}

EquipmentSetId GetNextEquipmentSet(EquipmentTier tier, int setNumber) {
  if (setNumber > EquipmentConfig::kMinSetNumber) return {.tier = tier, .setNumber = setNumber - 1};
  // Reached from the lowest set of a tier: Desolate 1 leads to Primordial 20, and Primordial 1 to
  // itself.
  return {
      .tier = EquipmentTier::Primordial,
      .setNumber = tier == EquipmentTier::Desolate ? EquipmentConfig::kMaxSetNumber : EquipmentConfig::kMinSetNumber};
}

}  // namespace Halvenor::EquipmentRuleService
