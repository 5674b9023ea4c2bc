/*
 * Checks how equipment stats and costs grow, how a set gains stars and advances, and how
 * compatibility is rerolled. The stat and cost tests feed fixed inputs to the rule functions,
 * while the service tests carry one player state through a chain of calls. Each call there builds
 * on what the last one left, so their order matters. Costs are paid in exactly, so a wrong charge
 * shows up in a later message or in the final state.
 */
#include <gtest/gtest.h>

#include "economy/equipment_upgrade_service.h"
#include "support/sample_players.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using namespace EquipmentRuleService;
using namespace EquipmentUpgradeService;
using enum EquipmentTier;

// The values divide evenly: 660 over three attack slots and eleven star steps is 20. Primordial 20
// holds the largest amount so that its multiplied stats must saturate.
EquipmentConfig FourSets() {
  const auto set = [](EquipmentTier tier, int number, std::int64_t value) {
    return EquipmentSetDefinition{tier, number, "套", {value, value, value, value, value, {.hitPercent = number}}};
  };
  return {{set(Desolate, 20, 660), set(Desolate, 19, 1320), set(Desolate, 1, 6600), set(Primordial, 20, kMaxAmount)}};
}

std::vector<std::int64_t> Amounts(const EquipmentCost& cost) {
  std::vector amounts{cost.crystals};
  for (const MaterialAmount& line : cost.materials) amounts.push_back(line.amount);
  return amounts;
}

void Afford(PlayerState& state, const EquipmentCost& cost) {
  state.crystals += cost.crystals;
  for (const auto& [material, amount] : cost.materials) state.inventory.TryAddMaterial(material, amount);
}

TEST(Equipment, StarsClimbFromThePreviousSetAndCompatibilityMultiplies) {
  struct Case {
    EquipmentSetId set;
    int star;
    int compatibility;
    std::int64_t attack;
  };
  const EquipmentConfig config = FourSets();
  // Set 20 gives a ring 660 / 3 = 220 at ten stars and 220 / 11 = 20 at none. Set 19 starts from
  // that 220 and adds (440 - 220) / 11 = 20, hence 240. Compatibility 99 multiplies by 10.9 and
  // 100 jumps to 21.
  const Case cases[] = {
      {{Desolate, 20}, 0, 0, 20},     {{Desolate, 20}, 10, 0, 220},    {{Desolate, 19}, 0, 0, 240},
      {{Desolate, 20}, 10, 99, 2398}, {{Desolate, 20}, 10, 100, 4620}, {{Primordial, 20}, 10, 100, kMaxAmount},
  };
  for (const auto& [set, star, compatibility, attack] : cases) {
    EXPECT_EQ(
        CalculateSlotStats(config, config.GetSet(set.tier, set.setNumber), EquipmentSlot::Ring, star, compatibility),
        (EquipmentStats{.physicalAttack = attack, .magicAttack = attack}));
  }
}

TEST(Equipment, TheTotalCountsPercentsOnceFallsBackAndSaturates) {
  PlayerState state{.equipment = {.setNumber = 7}};
  // Set 7 is not in the config, so set 20 stands in: 660 / 11 = 60. The hit percent stays 20
  // instead of adding up over seven slots.
  EXPECT_EQ(CalculateEquipmentTotal(state, FourSets()), (EquipmentStats{60, 60, 60, 60, 60, {.hitPercent = 20}}));
  EXPECT_EQ(CalculateEquipmentTotal(state, {}), EquipmentStats{});
  state.equipment = {.tier = Primordial, .compatibilityRate = 100};
  EXPECT_EQ(CalculateEquipmentTotal(state, FourSets()).life, kMaxAmount);
}

TEST(Equipment, CostsGrowWithinTheirGroups) {
  // Crystals come first, then the materials. Desolate amounts grow 5% a star through a group and
  // round down: set 14 at star 10 is 69 steps in, turning 150 into 4346. Primordial amounts grow
  // 50% a star, 3350 to 5025.
  const std::pair<EquipmentCost, std::vector<std::int64_t>> cases[] = {
      {BuildUpgradeCost(Desolate, 20, 1), {1'000'000, 800, 500, 680, 150, 100, 150}},
      {BuildUpgradeCost(Desolate, 14, 10), {1'000'000, 800, 500, 680, 4346, 2897, 4346}},
      {BuildUpgradeCost(Desolate, 13, 1), {1'000'000, 800, 500, 680, 180, 160, 120}},
      {BuildUpgradeCost(Desolate, 5, 2), {1'000'000, 800, 500, 680, 336, 304, 273}},
      {BuildUpgradeCost(Primordial, 20, 2), {100'000'000, 18000, 15000, 16800, 5025, 3855, 3390}},
      {BuildUpgradeCost(Primordial, 1, 10), {100'000'000, 18000, 15000, 16800, kMaxAmount, kMaxAmount, kMaxAmount}},
      {BuildAdvanceCost(Desolate, 20), {5'000'000, 350, 260, 180, 110}},
      {BuildAdvanceCost(Desolate, 19), {5'000'000, 420, 312, 216, 132}},
      {BuildAdvanceCost(Desolate, 1), {500'000'000, 33500, 26000, 18000, 110}},
      {BuildAdvanceCost(Primordial, 20), {500'000'000, 50250, 39000, 27000, 165}},
  };
  for (const auto& [cost, amounts] : cases) EXPECT_EQ(Amounts(cost), amounts);
}

TEST(Equipment, SeventyStarsAndAnAdvanceLeadIntoTheNextTier) {
  const EquipmentConfig config = FourSets();
  PlayerState state{.equipment = {.setNumber = 1, .compatibilityRate = 40}};
  EXPECT_EQ(TryUpgrade(state, {}, EquipmentSlot::Ring).Message(), "装备配置缺失");
  EXPECT_EQ(TryUpgrade(state, config, EquipmentSlot::Ring).Message(), "晶石不足");
  for (const EquipmentSlot slot : kEquipmentSlots) {
    EXPECT_EQ(TryAdvance(state, config).Message(), "需七件装备全部10星");
    for (int star = 1; star <= 10; ++star) {
      Afford(state, BuildUpgradeCost(Desolate, 1, star));
      ASSERT_EQ(TryUpgrade(state, config, slot).Message(), "升星成功");
    }
    // No crystals are left here, so the star limit has to be checked before the cost.
    EXPECT_EQ(TryUpgrade(state, config, slot).Message(), "已满星");
  }
  Afford(state, BuildAdvanceCost(Desolate, 1));
  state.inventory.TryRemoveInventoryItem(InventoryCategory::Material, "material:drop:AncientTrueFire", 1);
  // A refused advance must take nothing, or the one unit added next would not be enough.
  EXPECT_EQ(TryAdvance(state, config).Message(), "材料不足");
  state.inventory.TryAddMaterial(DropMaterialType::AncientTrueFire, 1);
  EXPECT_EQ(TryAdvance(state, config).Message(), "进升成功");
  // The set number and stars are back at their defaults, nothing paid in is left over, and the
  // compatibility survives.
  EXPECT_EQ(state, (PlayerState{.equipment = {.tier = Primordial, .compatibilityRate = 40}}));
}

TEST(Equipment, ARerollMayLowerTheCompatibilityUntilItLocksAtPerfect) {
  PlayerState state{.equipment = {.compatibilityRate = 90, .soulRerollCount = 9'998}};
  ScriptedRandom random{0, 3};
  // The refusal must not count as a reroll. Two paid ones bring 9,998 to 10,000, which is perfect;
  // had this one counted, the first paid reroll would already be.
  EXPECT_EQ(TryRerollCompatibility(state, random).Message(), "器魂不足");
  EXPECT_EQ(TryUsePerfectCompatibilityItem(state).Message(), "器魂100%不足");
  GiveTool(state, kEquipmentSoulItemId, 3);
  EXPECT_EQ(TryRerollCompatibility(state, random).Message(), "契合度 3%");
  EXPECT_EQ(TryRerollCompatibility(state, random).Message(), "契合度 100%");
  EXPECT_EQ(TryRerollCompatibility(state, random).Message(), "契合度已锁定");
  EXPECT_EQ(CountTool(state, kEquipmentSoulItemId), 1);
}

}  // namespace
}  // namespace Halvenor
