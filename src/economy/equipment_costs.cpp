/*
 * Prices stars and set changes from constant tables. A price is a base amount grown by a factor
 * once per step, and the two builders differ mainly in how they count steps from tier, set and
 * star. Set numbers fall as the player climbs, so steps are the first set's number minus the
 * current one. Crystals do not grow within a tier. Inputs out of range are priced as the nearest
 * valid set or star.
 */
#include "economy/equipment_rule_service.h"
#include "economy/growth.h"

namespace Halvenor::EquipmentRuleService {
namespace {

using enum EquipmentMaterialType;
using enum DropMaterialType;
using ThreeMaterials = std::array<MaterialAmount, 3>;

constexpr int kFirstSet = EquipmentConfig::kMaxSetNumber;

/// The sets from `firstSet` down to `lastSet` take these materials for a star.
struct MaterialGroup {
  int firstSet;
  int lastSet;
  ThreeMaterials materials;
};

struct UpgradeRule {
  std::int64_t crystals;
  // These stay the same for every set and star of the tier.
  ThreeMaterials fixedMaterials;
  /// The factor by which the group's materials grow with every star.
  double growth;
  // When true, steps are counted from the group's own first set, so each group starts again at its
  // base amounts. When false, they are counted from the first set of the tier and carry on across
  // groups.
  bool growthRestartsWithEachGroup;
  std::array<MaterialGroup, 3> groups;
};

// Set 12 to star 3 is one set of ten stars and two stars past the start of its group, so 12 steps:
// 180 AncientVineHeart become 180 × 1.05^12, which is 323 rounded down.
constexpr UpgradeRule kDesolateUpgrade{
    .crystals = 1'000'000,
    .fixedMaterials = {{{FusionStone, 800}, {AscensionCrystal, 500}, {AmplificationOre, 680}}},
    .growth = 1.05,
    .growthRestartsWithEachGroup = true,
    .groups = {{
        {20, 14, {{{MortalDustStone, 150}, {MortalJade, 100}, {FieldSoilEssence, 150}}}},
        {13, 6, {{{AncientVineHeart, 180}, {RidgeStoneMarrow, 160}, {ForestWoodSpirit, 120}}}},
        {5, 1, {{{DesolateRockCore, 320}, {SinkingWoodEssence, 290}, {AncientJade, 260}}}},
    }},
};

// Growth does not restart here, so set 13 begins at step 70 although its materials are new.
constexpr UpgradeRule kPrimordialUpgrade{
    .crystals = 100'000'000,
    .fixedMaterials = {{{FusionStone, 18'000}, {AscensionCrystal, 15'000}, {AmplificationOre, 16'800}}},
    .growth = 1.5,
    .growthRestartsWithEachGroup = false,
    .groups = {{
        {20, 14, {{{HardStoneCore, 3350}, {GrassWoodEssence, 2570}, {GrayRockMarrow, 2260}}}},
        {13, 6, {{{BlackIronEssence, 3350}, {SwordHeartJade, 4310}, {FlowingCloudJade, 3270}}}},
        {5, 1, {{{ImperialRockHeart, 3650}, {FireSpiritJade, 3580}, {DarkDemonCrystal, 3460}}}},
    }},
};

struct AdvanceRule {
  std::int64_t crystals;
  /// The factor by which the materials grow with every set.
  double growth;
  std::array<MaterialAmount, 4> materials;
};

constexpr AdvanceRule kDesolateAdvance{
    .crystals = 5'000'000,
    .growth = 1.2,
    .materials = {{{DivineStone, 350}, {BreakthroughElixir, 260}, {ResonancePearl, 180}, {AncientFireSource, 110}}},
};

constexpr AdvanceRule kPrimordialAdvance{
    .crystals = 500'000'000,
    .growth = 1.5,
    .materials =
        {{{DivineStone, 33'500}, {BreakthroughElixir, 26'000}, {ResonancePearl, 18'000}, {AncientTrueFire, 110}}},
};

int ClampSetNumber(int setNumber) { return std::clamp(setNumber, EquipmentConfig::kMinSetNumber, kFirstSet); }

// Each amount is grown from its base and rounded down once, so rounding does not add up from step
// to step.
void AddGrown(EquipmentCost& cost, std::span<const MaterialAmount> materials, double growth, int steps) {
  for (const auto& [material, base] : materials) {
    cost.materials.push_back({.material = material, .amount = FloorCapped(Grow(base, growth, steps))});
  }
}

EquipmentCost AdvanceCost(const AdvanceRule& rule, int steps) {
  EquipmentCost cost{.crystals = rule.crystals};
  AddGrown(cost, rule.materials, rule.growth, steps);
  return cost;
}

}  // namespace

EquipmentCost BuildUpgradeCost(EquipmentTier tier, int setNumber, int targetStar) {
  const UpgradeRule& rule = tier == EquipmentTier::Primordial ? kPrimordialUpgrade : kDesolateUpgrade;
  const int set = ClampSetNumber(setNumber);
  // The groups must run from high sets to low: the first whose last set is not above `set` is
  // taken. The dereference relies on the last group reaching down to the lowest set, and on `set`
  // being clamped.
  const MaterialGroup& group = *std::ranges::find_if(rule.groups, [&](const auto& one) { return set >= one.lastSet; });
  const int setsPassed = (rule.growthRestartsWithEachGroup ? group.firstSet : kFirstSet) - set;
  // Star 1 is the base price, so it is zero steps.
  const int starsPassed = std::clamp(targetStar, 1, EquipmentConfig::kMaxStar) - 1;

  EquipmentCost cost{.crystals = rule.crystals, .materials = {rule.fixedMaterials.begin(), rule.fixedMaterials.end()}};
  AddGrown(cost, group.materials, rule.growth, setsPassed * EquipmentConfig::kMaxStar + starsPassed);
  return cost;
}

EquipmentCost BuildAdvanceCost(EquipmentTier tier, int currentSetNumber) {
  const int set = ClampSetNumber(currentSetNumber);
  // Step 0 belongs to entering the tier, so leaving its first set is step 1: 33,500 DivineStone
  // become 50,250. Returning here also keeps the lowest Primordial set out of the check below,
  // which is meant for Desolate.
  if (tier == EquipmentTier::Primordial) return AdvanceCost(kPrimordialAdvance, kFirstSet - set + 1);
  // Entering the Primordial tier is priced as its first step.
  if (set == EquipmentConfig::kMinSetNumber) return AdvanceCost(kPrimordialAdvance, 0);
  return AdvanceCost(kDesolateAdvance, kFirstSet - set);
}

}  // namespace Halvenor::EquipmentRuleService
