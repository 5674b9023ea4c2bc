/*
 * Pins the number tables of the economy row by row: material costs, slot shares, selling prices,
 * cave rewards, guard odds and package texts. Most tests walk a table of expected rows and ask a
 * service for the matching value, printing the row on a mismatch where the row alone would not
 * tell. The cave and guard tests script their random numbers, so each outcome follows from known
 * draws. Amounts are often compared as display text, which also fixes how they are rounded and
 * which unit they take.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "base/number_format.h"
#include "base/text.h"
#include "economy/cave_service.h"
#include "economy/equipment_rule_service.h"
#include "economy/guard_service.h"
#include "economy/inventory_sell_service.h"
#include "economy/lottery_package_service.h"
#include "support/sample_players.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using enum EquipmentMaterialType;
using enum EquipmentTier;

/// Materials as the equipment window lists them.
std::string Describe(std::span<const MaterialAmount> materials) {
  // The order of the materials is kept, so a comparison with the result also checks their order.
  std::vector<std::string> lines;
  for (const auto& [material, amount] : materials)
    lines.push_back(Concat(material.DisplayName(), "×", FormatNumber(amount)));
  return Join(lines, "、");
}

TEST(Equipment, EachGroupOfSetsTakesItsOwnMaterialsForTheFirstStar) {
  // The first and the last set of every group. The Desolate growth starts again with each group, the Primordial one
  // runs on over all of them and soon passes what an amount can hold.
  const struct {
    // Within a Desolate group ten stars a set at 5% each add up: set 14 lies sixty steps after set
    // 20, which turns 150 into 2801. Set 13 has a new base of 180 and no earlier steps. Primordial
    // 13 has new bases too, but already carries seventy steps of 50%. Amounts that reach the cap
    // print as 922.337京.
    EquipmentTier tier;
    int setNumber;
    std::string_view materials;
  } cases[] = {
      {Desolate, 20, "凡尘石×150、凡俗玉×100、田土精×150"},
      {Desolate, 14, "凡尘石×2801、凡俗玉×1867、田土精×2801"},
      {Desolate, 13, "古藤心×180、岭石髓×160、林木灵×120"},
      {Desolate, 6, "古藤心×5476、岭石髓×4868、林木灵×3651"},
      {Desolate, 5, "荒岩核×320、沉木精×290、荒古玉×260"},
      {Desolate, 1, "荒岩核×2252、沉木精×2041、荒古玉×1830"},
      {Primordial, 20, "坚石核×3350、草木精×2570、灰岩髓×2260"},
      {Primordial, 14, "坚石核×123.174兆、草木精×94.495兆、灰岩髓×83.097兆"},
      {Primordial, 13, "玄铁精×7102.855兆、剑心玉×9138.3兆、流云玉×6933.234兆"},
      {Primordial, 6, "玄铁精×922.337京、剑心玉×922.337京、流云玉×922.337京"},
      {Primordial, 5, "皇岩心×922.337京、火灵玉×922.337京、暗魔晶×922.337京"},
      {Primordial, 1, "皇岩心×922.337京、火灵玉×922.337京、暗魔晶×922.337京"},
  };
  for (const auto& one : cases) {
    const EquipmentCost cost = EquipmentRuleService::BuildUpgradeCost(one.tier, one.setNumber, 1);
    ASSERT_EQ(cost.materials.size(), 6U);
    // The first three materials are the ones that do not depend on the group, so they are cut off
    // and the group's own three remain. The size check above keeps the cut within the list.
    EXPECT_EQ(Describe(std::span(cost.materials).subspan(3)), one.materials) << one.setNumber;
  }
}

TEST(Equipment, EachSlotTakesItsOwnShareAtItsOwnStar) {
  const EquipmentConfig config{{{Desolate, 20, "青锋", {2200, 3300, 4400, 6600, 8800, {.hitPercent = 7}}}}};
  // The slots in order stand at stars 0 to 6, and each carries (star + 1) elevenths of its share.
  const struct {
    // Attack is split over weapon, necklace and ring, defence over shield and helmet, life over
    // bracer and cloak. The ring at star 2 gets 3300 / 3 × 3 / 11 = 300 physical attack, and the
    // bracer at star 5 gets 2200 / 2 × 6 / 11 = 600 life. With a single set in the config there is
    // no earlier set to climb from.
    EquipmentSlot slot;
    std::string_view name;
    EquipmentStats stats;
  } slots[] = {
      {EquipmentSlot::Weapon, "青锋·剑", {.physicalAttack = 100, .magicAttack = 200}},
      {EquipmentSlot::Necklace, "青锋·项链", {.physicalAttack = 200, .magicAttack = 400}},
      {EquipmentSlot::Ring, "青锋·戒指", {.physicalAttack = 300, .magicAttack = 600}},
      {EquipmentSlot::Shield, "青锋·盾牌", {.physicalDefense = 800, .magicDefense = 1'600}},
      {EquipmentSlot::Helmet, "青锋·头盔", {.physicalDefense = 1'000, .magicDefense = 2'000}},
      {EquipmentSlot::Bracer, "青锋·护腕", {.life = 600}},
      {EquipmentSlot::Cloak, "青锋·披风", {.life = 700}},
  };
  PlayerState state;
  int star = 0;
  for (const auto& one : slots) {
    const EquipmentSetDefinition* set = config.GetDefaultSet();
    EXPECT_EQ(EquipmentRuleService::GetEquipmentName(set, one.slot), one.name);
    EXPECT_EQ(EquipmentRuleService::CalculateSlotStats(config, set, one.slot, star, 0), one.stats) << one.name;
    // Stores the star just tested, then moves on, so the total below is taken over the same seven
    // stars.
    state.equipment.stars[one.slot] = star++;
  }
  // The total is the sum of the rows, such as 600 + 700 = 1,300 life. The set's hit percent is
  // missing from the slot stats and joins here, once.
  EXPECT_EQ(EquipmentRuleService::CalculateEquipmentTotal(state, config),
            (EquipmentStats{1'300, 600, 1'800, 1'200, 3'600, {.hitPercent = 7}}));
}

TEST(Selling, EachEquipmentMaterialSellsAtItsBandsPrice) {
  const std::pair<EquipmentMaterialType, std::int64_t> prices[] = {
      {FusionStone, 10'000},     {AscensionCrystal, 10'000},   {AmplificationOre, 10'000},  {MortalDustStone, 6'000},
      {MortalJade, 6'000},       {FieldSoilEssence, 6'000},    {AncientVineHeart, 7'500},   {RidgeStoneMarrow, 7'500},
      {ForestWoodSpirit, 7'500}, {DesolateRockCore, 9'000},    {SinkingWoodEssence, 9'000}, {AncientJade, 9'000},
      {DivineStone, 50'000},     {BreakthroughElixir, 50'000}, {ResonancePearl, 50'000},    {AncientFireSource, 50'000},
  };
  // Prices are matched to the material list by position, so the lengths must agree before the loop
  // indexes both. A new material fails here until it has a price row.
  ASSERT_EQ(std::size(prices), kEquipmentMaterialTypes.size());
  for (std::size_t type = 0; type < std::size(prices); ++type) {
    const auto& [material, price] = prices[type];
    // Checking the order as well keeps a moved material from being compared with its neighbour's
    // price.
    EXPECT_EQ(material, kEquipmentMaterialTypes[type]);
    EXPECT_EQ(InventorySellService::TryGetUnitPrice(InventoryCategory::Material, Material(material).ItemId()), price)
        << Material(material).DisplayName();
  }
}

TEST(Cave, TheSpiritCountsItsOwnRerolls) {
  // The equipment soul has counted none, so only the spirit's own count can make the second reroll perfect.
  PlayerState state{.equipment = {.soulRerollCount = 0}, .cave = {.spiritRerollCount = 9'998}};
  GiveTool(state, kCaveSpiritItemId, 3);
  // The two numbers serve the first reroll, which gives 3%. The second is the 10,000th and comes
  // out perfect.
  ScriptedRandom random{0, 3};
  EXPECT_EQ(CaveService::TryRerollSpirit(state, random).message, "精灵 3%");
  EXPECT_EQ(CaveService::TryRerollSpirit(state, random).message, "精灵 100%");
  EXPECT_EQ(CaveService::TryRerollSpirit(state, random).message, "精灵已锁定");
  // The locked attempt neither counts as a reroll nor costs a spirit, so one of the three is left.
  EXPECT_EQ(state.cave.spiritRerollCount, 10'000);
  EXPECT_EQ(state.equipment.soulRerollCount, 0);
  EXPECT_EQ(CountTool(state, kCaveSpiritItemId), 1);
}

TEST(Cave, ThePetRaisesCultivationAndMaterialsEachByItsOwnPercent) {
  // A fifth-stage pet at its last level: 200% more cultivation and 2000% more materials.
  const PlayerState state{.fairyPet = {5, 100}, .cave = {.lastClaimUnixSeconds = 1000}};
  // From 1000 to 1600 is 600 seconds, or ten minutes. 200% more means three times and 2000% more
  // means 21 times, so 360,000 comes from 120,000 and 10,500,000 from 500,000.
  EXPECT_EQ(CaveService::GetPreview(state, 1600), (CaveRewardPreview{10, 360'000, 10'500'000, 100, 10}));
}

TEST(Guard, EachQualityAndEachCountOfAttributesHasItsShareOfTenThousand) {
  using namespace GuardService;
  // Each pair is the first and last draw of a range, both included. The ranges join without gaps
  // from 0 to 9,999, so quality 1 has 5,500 draws and quality 9 has two. Testing both ends catches
  // a limit that is off by one.
  const std::pair<int, int> qualityDraws[] = {{0, 5'499},     {5'500, 7'999}, {8'000, 9'199},
                                              {9'200, 9'699}, {9'700, 9'899}, {9'900, 9'969},
                                              {9'970, 9'989}, {9'990, 9'997}, {9'998, 9'999}};
  const std::pair<int, int> countDraws[] = {{0, 4'999},     {5'000, 7'799}, {7'800, 9'199}, {9'200, 9'699},
                                            {9'700, 9'899}, {9'900, 9'979}, {9'980, 9'999}};
  // The largest balance keeps the price of a reroll from stopping any of the draws.
  PlayerState state{.crystals = kMaxAmount};
  for (int quality = 1; quality <= 9; ++quality) {
    for (const int draw : {qualityDraws[quality - 1].first, qualityDraws[quality - 1].second}) {
      // The first number decides the quality and the second the count of attributes. A 0 there
      // means one attribute, which uses up the third.
      ScriptedRandom random{draw, 0, 0};
      EXPECT_EQ(TryReroll(state, random).message, Concat("刷新成功：", GetQualityName(quality))) << draw;
    }
  }
  for (std::size_t count = 1; count <= 7; ++count) {
    for (const int draw : {countDraws[count - 1].first, countDraws[count - 1].second}) {
      // Here the quality is held at 0 and the count varies. Seven more numbers follow because a
      // draw of 9,980 or above asks for seven attributes.
      ScriptedRandom random{0, draw, 0, 0, 0, 0, 0, 0, 0};
      TryReroll(state, random);
      EXPECT_EQ(state.guard.AttributeTypes().size(), count) << draw;
      // Clears a lock that a result may have brought, so that it cannot hold up the next draw.
      TryUnlock(state);
    }
  }
}

TEST(Packages, EachOfTheElevenDescribesWhatItHolds) {
  const std::pair<std::string_view, std::string_view> packages[] = {
      {kCrystalPackageItemId, "晶石包\n使用后获得 5000万 晶石。"},
      {kLowCultivationPackageItemId, "低级修为包\n使用后获得 500万 修为。"},
      {kMediumCultivationPackageItemId, "中级修为包\n使用后获得 2000万 修为。"},
      {kHighCultivationPackageItemId, "高级修为包\n使用后获得 5500万 修为。"},
      {kMassiveCultivationPackageItemId, "海量修为包\n使用后获得 1亿 修为。"},
      {kUpgradePackageItemId, "荒古升星包\n使用后在所有升星材料中获得总计 2万 个材料。"},
      {kAncientPackageItemId, "荒古包\n使用后在所有升星材料中获得总计 2万 个材料。"},
      {kAdvancePackageItemId, "荒古进升包\n使用后在所有进升材料中获得总计 5000 个材料。"},
      {kLowPrimordialUpgradePackageItemId, "低级升星包·远古\n使用后在九种远古升星材料中随机获得总计 500万 个材料。"},
      {kMediumPrimordialUpgradePackageItemId,
       "中级升星包·远古\n使用后在九种远古升星材料中随机获得总计 1000万 个材料。"},
      {kHighPrimordialUpgradePackageItemId, "高级升星包·远古\n使用后在九种远古升星材料中随机获得总计 5000万 个材料。"},
  };
  for (const auto& [itemId, description] : packages) {
    // The item must be known as a package and also have its exact text, line break included.
    EXPECT_TRUE(LotteryPackageService::IsLotteryPackage(itemId)) << itemId;
    EXPECT_EQ(LotteryPackageService::BuildPackageDescription(itemId), description);
  }
  // A lottery ticket is a tool from the same feature but holds nothing, so it must not pass as a
  // package.
  EXPECT_FALSE(LotteryPackageService::IsLotteryPackage(kLotteryTicketItemId));
}

}  // namespace
}  // namespace Halvenor
