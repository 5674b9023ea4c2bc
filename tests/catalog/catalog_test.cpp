/*
 * Checks the catalogue's rules for item ids and for skill training against tables written out by
 * hand. An id is followed in both directions where the rules allow it: from a type or skill to its
 * id, and from the id back to its type, its rate or its display name. The skill tests feed in
 * chosen points and scripted random draws, so each result can be worked out beforehand. Ids and
 * the order of types are pinned on purpose, since costs, drops and saves refer to materials by
 * them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "base/text.h"
#include "catalog/inventory_rule_service.h"
#include "catalog/skill_rule_service.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using enum InventoryCategory;

// Validity and display name are checked for each row, the invalid ones too: a name is still asked
// for there, and the id itself comes back unchanged, or an empty text for a blank herb.
TEST(ItemIds, FollowTheGrammarAndHaveNames) {
  struct Case {
    InventoryCategory category;
    std::string_view id;
    bool valid;
    std::string_view name;
  };
  // Blanks are judged by the kind of id. A plain tool or equipment material must match exactly, so
  // a leading space makes it invalid, while drop materials, herbs and the parts of a skill book
  // are trimmed. A book's rate may be left out, but once its colon is written it must be a number
  // in range: " +55 " passes, and an empty rate, 0 and 101 do not. The category counts as well:
  // value 3 refuses an id that is valid as a tool.
  const Case cases[] = {
      {Tool, "tool:LotteryTicket", true, "抽奖券"},
      {Tool, " tool:LotteryTicket", false, "tool:LotteryTicket"},
      {Tool, "tool:SkillBook:XingHePo", true, "星河破"},
      {Tool, "tool:SkillBook: XingHePo : +55 ", true, "星河破"},
      {Tool, "tool:SkillBook:XingHePo:0", false, "tool:SkillBook:XingHePo:0"},
      {Tool, "tool:SkillBook:XingHePo:101", false, "tool:SkillBook:XingHePo:101"},
      {Tool, "tool:SkillBook:XingHePo:", false, "tool:SkillBook:XingHePo:"},
      {Tool, "tool:SkillBook:Nothing:5", false, "tool:SkillBook:Nothing:5"},
      {Tool, "material:FusionStone", false, "material:FusionStone"},
      {Material, "material:AncientFireSource", true, "荒古火源"},
      {Material, " material:FusionStone", false, "material:FusionStone"},
      {Material, " material:drop:HongmengSoul\u3000", true, "鸿蒙魂"},
      {Herb, " 九叶草 ", true, "九叶草"},
      {Herb, "\u3000", false, ""},
      {InventoryCategory{3}, "tool:LotteryTicket", false, "tool:LotteryTicket"},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(InventoryRuleService::IsValidItem(item.category, item.id), item.valid) << item.id;
    EXPECT_EQ(InventoryRuleService::GetItemDisplayName(item.category, item.id), item.name);
  }
}

TEST(ItemIds, EveryToolAndMaterialHasItsIdAndName) {
  const std::pair<std::string_view, std::string_view> tools[] = {
      {"tool:ExtremeRealmToken", "极限者"},
      {"tool:BreakLimitRealmToken", "破限者"},
      {"tool:BookSpirit", "书灵"},
      {"tool:BookSpirit100Percent", "书灵100%"},
      {"tool:EquipmentSoul", "器魂"},
      {"tool:CaveSpirit", "精灵"},
      {"tool:EquipmentSoul100Percent", "器魂100%"},
      {"tool:CaveSpirit100Percent", "精灵100%"},
      {"tool:FairyPetStage6Token", "太古妖皇仙宠"},
      {"tool:FairyPetStage7Token", "仙兽之主仙宠"},
      {"tool:GuardQuality7Token", "七品-凌霄"},
      {"tool:GuardQuality8Token", "八品-苍冥"},
      {"tool:GuardQuality9Token", "九品-鸿蒙"},
      {"tool:LotteryTicket", "抽奖券"},
      {"tool:LotteryCrystalPackage", "晶石包"},
      {"tool:LotteryUpgradePackage", "荒古升星包"},
      {"tool:LotteryAncientPackage", "荒古包"},
      {"tool:LotteryAdvancePackage", "荒古进升包"},
      {"tool:LotteryLowPrimordialUpgradePackage", "低级升星包·远古"},
      {"tool:LotteryMediumPrimordialUpgradePackage", "中级升星包·远古"},
      {"tool:LotteryHighPrimordialUpgradePackage", "高级升星包·远古"},
      {"tool:LotteryLowCultivationPackage", "低级修为包"},
      {"tool:LotteryMediumCultivationPackage", "中级修为包"},
      {"tool:LotteryHighCultivationPackage", "高级修为包"},
      {"tool:LotteryMassiveCultivationPackage", "海量修为包"},
      {"tool:CultivationBoost10xCard", "10倍修为卡"},
      {"tool:CultivationBoost30xCard", "30倍修为卡"},
      {"tool:CultivationBoost50xCard", "50倍修为卡"},
      {"tool:CultivationBoost100xCard", "100倍修为卡"},
  };
  // Rows must stand in the order of kDropMaterialTypes, because the loop below pairs the two by
  // position. The second column is the id without its "material:drop:" prefix.
  const std::tuple<DropMaterialType, std::string_view, std::string_view> dropMaterials[] = {
      {DropMaterialType::ImperialRockHeart, "ImperialRockHeart", "皇岩心"},
      {DropMaterialType::FireSpiritJade, "FireSpiritJade", "火灵玉"},
      {DropMaterialType::DarkDemonCrystal, "DarkDemonCrystal", "暗魔晶"},
      {DropMaterialType::BlackIronEssence, "BlackIronEssence", "玄铁精"},
      {DropMaterialType::SwordHeartJade, "SwordHeartJade", "剑心玉"},
      {DropMaterialType::FlowingCloudJade, "FlowingCloudJade", "流云玉"},
      {DropMaterialType::HardStoneCore, "HardStoneCore", "坚石核"},
      {DropMaterialType::GrassWoodEssence, "GrassWoodEssence", "草木精"},
      {DropMaterialType::GrayRockMarrow, "GrayRockMarrow", "灰岩髓"},
      {DropMaterialType::PrimordialDivineCrystal, "PrimordialDivineCrystal", "鸿蒙神晶"},
      {DropMaterialType::ChaosOriginStone, "ChaosOriginStone", "混沌本源石"},
      {DropMaterialType::GreatVoidSpiritCore, "GreatVoidSpiritCore", "太虚灵核"},
      {DropMaterialType::ImperialOriginEmbryo, "ImperialOriginEmbryo", "皇元胎"},
      {DropMaterialType::DivineHeartCore, "DivineHeartCore", "神心核"},
      {DropMaterialType::EmperorNetherCrystal, "EmperorNetherCrystal", "帝冥晶"},
      {DropMaterialType::MainStarCore, "MainStarCore", "主星核"},
      {DropMaterialType::SunMoonEssence, "SunMoonEssence", "日月精"},
      {DropMaterialType::DaoRhymeStone, "DaoRhymeStone", "道韵石"},
      {DropMaterialType::AncientTrueFire, "AncientTrueFire", "远古真火"},
      {DropMaterialType::MyriadWorldHolyFire, "MyriadWorldHolyFire", "万界圣火"},
      {DropMaterialType::BeastSoulGrass, "BeastSoulGrass", "兽魂草"},
      {DropMaterialType::EssenceSoul, "EssenceSoul", "精魄"},
      {DropMaterialType::StarSoulStone, "StarSoulStone", "星魂石"},
      {DropMaterialType::DemonCoreCrystal, "DemonCoreCrystal", "妖元晶"},
      {DropMaterialType::AncientBeastBlood, "AncientBeastBlood", "太古兽血"},
      {DropMaterialType::HongmengSoul, "HongmengSoul", "鸿蒙魂"},
      {DropMaterialType::BodyTemperingSpiritLiquid, "BodyTemperingSpiritLiquid", "淬体灵液"},
      {DropMaterialType::SpiritGatheringHolyLiquid, "SpiritGatheringHolyLiquid", "聚灵圣液"},
      {DropMaterialType::QiNurturingDaoLiquid, "QiNurturingDaoLiquid", "蕴气道液"},
      {DropMaterialType::OriginStabilizingImmortalLiquid, "OriginStabilizingImmortalLiquid", "固元仙液"},
      {DropMaterialType::MarrowCleansingDivineLiquid, "MarrowCleansingDivineLiquid", "洗髓神液"},
      {DropMaterialType::HolySoulEmperorLiquid, "HolySoulEmperorLiquid", "圣魂帝液"},
  };
  for (const auto& [id, name] : tools) {
    EXPECT_TRUE(InventoryRuleService::IsValidItem(Tool, id)) << id;
    EXPECT_EQ(InventoryRuleService::GetItemDisplayName(Tool, id), name);
  }
  // The materials in the order of their types, by which costs, drops and saves name them.
  const std::tuple<EquipmentMaterialType, std::string_view, std::string_view> equipmentMaterials[] = {
      {EquipmentMaterialType::FusionStone, "FusionStone", "融合石"},
      {EquipmentMaterialType::AscensionCrystal, "AscensionCrystal", "晋升晶石"},
      {EquipmentMaterialType::AmplificationOre, "AmplificationOre", "增幅原石"},
      {EquipmentMaterialType::MortalDustStone, "MortalDustStone", "凡尘石"},
      {EquipmentMaterialType::MortalJade, "MortalJade", "凡俗玉"},
      {EquipmentMaterialType::FieldSoilEssence, "FieldSoilEssence", "田土精"},
      {EquipmentMaterialType::AncientVineHeart, "AncientVineHeart", "古藤心"},
      {EquipmentMaterialType::RidgeStoneMarrow, "RidgeStoneMarrow", "岭石髓"},
      {EquipmentMaterialType::ForestWoodSpirit, "ForestWoodSpirit", "林木灵"},
      {EquipmentMaterialType::DesolateRockCore, "DesolateRockCore", "荒岩核"},
      {EquipmentMaterialType::SinkingWoodEssence, "SinkingWoodEssence", "沉木精"},
      {EquipmentMaterialType::AncientJade, "AncientJade", "荒古玉"},
      {EquipmentMaterialType::DivineStone, "DivineStone", "神石"},
      {EquipmentMaterialType::BreakthroughElixir, "BreakthroughElixir", "突破灵液"},
      {EquipmentMaterialType::ResonancePearl, "ResonancePearl", "共鸣神珠"},
      {EquipmentMaterialType::AncientFireSource, "AncientFireSource", "荒古火源"},
  };
  // An assertion that stops the test, since the loop indexes this table by the size of the other
  // array and would read past the end of a shorter one.
  ASSERT_EQ(std::size(equipmentMaterials), kEquipmentMaterialTypes.size());
  for (std::size_t type = 0; type < kEquipmentMaterialTypes.size(); ++type) {
    const auto& [member, key, name] = equipmentMaterials[type];
    const std::string id = Concat("material:", key);
    // Compares position as well as content: two types that swap places fail here even though both
    // still exist.
    EXPECT_EQ(kEquipmentMaterialTypes[type], member) << key;
    // The namespace is spelled out because the using enum above makes a bare Material mean the
    // inventory category, as in the calls below.
    EXPECT_EQ(Halvenor::Material(member).ItemId(), id);
    // The way back from id to type, so a written id leads to the same material when it is read.
    EXPECT_EQ(InventoryRuleService::TryGetMaterialType(id), member);
    EXPECT_EQ(InventoryRuleService::GetItemDisplayName(Material, id), name);
  }
  // The same guard for the drop materials, whose ids carry the extra "drop:" part.
  ASSERT_EQ(std::size(dropMaterials), kDropMaterialTypes.size());
  for (std::size_t type = 0; type < kDropMaterialTypes.size(); ++type) {
    const auto& [member, key, name] = dropMaterials[type];
    const std::string id = Concat("material:drop:", key);
    EXPECT_EQ(kDropMaterialTypes[type], member) << key;
    EXPECT_EQ(Halvenor::Material(member).ItemId(), id);
    EXPECT_TRUE(InventoryRuleService::IsValidItem(Material, id)) << id;
    EXPECT_EQ(InventoryRuleService::GetItemDisplayName(Material, id), name);
  }
}

TEST(ItemIds, ABookCarriesItsSkillAndRate) {
  // The skill's name is trimmed and the rate held to 100, so the id that is built is one that the
  // grammar accepts.
  const std::string id = InventoryRuleService::GetSkillBookItemId(" XingHePo ", 137);
  EXPECT_EQ(id, "tool:SkillBook:XingHePo:100");
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo(id)->skillId, "XingHePo");
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo(id)->trainingRate, 100);
  // A rate of 0 stands for a book whose id states none. It cannot be confused with a written rate,
  // as an id ending in ":0" is invalid.
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo("tool:SkillBook:XingHePo")->trainingRate, 0);
}

TEST(SkillRules, PointsTurnIntoRanksUpToTheCeiling) {
  // Each rank uses up its requirement and passes the rest on. From rank 0, 750 points pay 200 and
  // then 500, which leaves 50 at rank 2. From rank 7, 200,000 pay 60,000, and the remaining
  // 140,000 are cut to the 100,000 that rank 8 can hold. Negative ranks and points become 0, and a
  // rank above 8 comes down to 8.
  const std::pair<TrainingProgress, TrainingProgress> cases[] = {
      {{0, 199}, {0, 199}},
      {{0, 750}, {2, 50}},
      {{7, 200'000}, {8, 100'000}},
      {{-3, -5}, {0, 0}},
      {{12, INT64_MAX}, {8, 100'000}},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(SkillRuleService::NormalizeTrainingProgress(before), after);
}

TEST(SkillRules, ARerollIsPerfectOnlyByItsCount) {
  constexpr std::int64_t kLastDrawBelowPerfect = 14'089'999;
  // Each roll takes two values, one that picks the row of rates and one that is the rate within
  // it. The first three calls below use up all six, in this order, so moving a call changes what
  // the others get.
  ScriptedRandom random{kLastDrawBelowPerfect + 1, 100, kLastDrawBelowPerfect, 99, 0, 15};
  EXPECT_EQ(SkillRuleService::RollRate(random), 100);
  EXPECT_EQ(SkillRuleService::RollGatedPerfectRate(random, 9'998), 99);
  EXPECT_EQ(SkillRuleService::RollGatedBookSpiritRate(random, 14'998), 15);
  // One more on the count than above and the result is 100, with no scripted value left for it to
  // draw. The other gate turns between 14,998 and 14,999 in the same way.
  EXPECT_EQ(SkillRuleService::RollGatedPerfectRate(random, 9'999), 100);
  EXPECT_EQ(SkillRuleService::RollGatedBookSpiritRate(random, 14'999), 100);
}

}  // namespace
}  // namespace Halvenor
