/*
 * Keeps the item ids and names of both kinds of material in one table, which a Material reads by
 * its row number. The inventory rules search by the same ids to turn an item back into its type,
 * so each id must be unique and must match what saves hold.
 */
#include "catalog/materials.h"

namespace Halvenor {
namespace {

// Both views point at string literals, so what Material returns outlives the Material itself.
struct MaterialRow {
  std::string_view itemId;
  std::string_view displayName;
};

// The equipment materials and then the drop materials, each in the order of its enumeration.
constexpr auto kMaterials = std::to_array<MaterialRow>({
    {"material:FusionStone", "融合石"},
    {"material:AscensionCrystal", "晋升晶石"},
    {"material:AmplificationOre", "增幅原石"},
    {"material:MortalDustStone", "凡尘石"},
    {"material:MortalJade", "凡俗玉"},
    {"material:FieldSoilEssence", "田土精"},
    {"material:AncientVineHeart", "古藤心"},
    {"material:RidgeStoneMarrow", "岭石髓"},
    {"material:ForestWoodSpirit", "林木灵"},
    {"material:DesolateRockCore", "荒岩核"},
    {"material:SinkingWoodEssence", "沉木精"},
    {"material:AncientJade", "荒古玉"},
    {"material:DivineStone", "神石"},
    {"material:BreakthroughElixir", "突破灵液"},
    {"material:ResonancePearl", "共鸣神珠"},
    {"material:AncientFireSource", "荒古火源"},
    {"material:drop:ImperialRockHeart", "皇岩心"},
    {"material:drop:FireSpiritJade", "火灵玉"},
    {"material:drop:DarkDemonCrystal", "暗魔晶"},
    {"material:drop:BlackIronEssence", "玄铁精"},
    {"material:drop:SwordHeartJade", "剑心玉"},
    {"material:drop:FlowingCloudJade", "流云玉"},
    {"material:drop:HardStoneCore", "坚石核"},
    {"material:drop:GrassWoodEssence", "草木精"},
    {"material:drop:GrayRockMarrow", "灰岩髓"},
    {"material:drop:PrimordialDivineCrystal", "鸿蒙神晶"},
    {"material:drop:ChaosOriginStone", "混沌本源石"},
    {"material:drop:GreatVoidSpiritCore", "太虚灵核"},
    {"material:drop:ImperialOriginEmbryo", "皇元胎"},
    {"material:drop:DivineHeartCore", "神心核"},
    {"material:drop:EmperorNetherCrystal", "帝冥晶"},
    {"material:drop:MainStarCore", "主星核"},
    {"material:drop:SunMoonEssence", "日月精"},
    {"material:drop:DaoRhymeStone", "道韵石"},
    {"material:drop:AncientTrueFire", "远古真火"},
    {"material:drop:MyriadWorldHolyFire", "万界圣火"},
    {"material:drop:BeastSoulGrass", "兽魂草"},
    {"material:drop:EssenceSoul", "精魄"},
    {"material:drop:StarSoulStone", "星魂石"},
    {"material:drop:DemonCoreCrystal", "妖元晶"},
    {"material:drop:AncientBeastBlood", "太古兽血"},
    {"material:drop:HongmengSoul", "鸿蒙魂"},
    {"material:drop:BodyTemperingSpiritLiquid", "淬体灵液"},
    {"material:drop:SpiritGatheringHolyLiquid", "聚灵圣液"},
    {"material:drop:QiNurturingDaoLiquid", "蕴气道液"},
    {"material:drop:OriginStabilizingImmortalLiquid", "固元仙液"},
    {"material:drop:MarrowCleansingDivineLiquid", "洗髓神液"},
    {"material:drop:HolySoulEmperorLiquid", "圣魂帝液"},
});
// Catches a material added to an enumeration list without a row here, or the reverse. It compares
// only the totals: two swapped rows still compile and exchange their ids and names. The 16
// equipment materials fill rows 0 to 15, so the first drop material is row 16, and a new equipment
// material must go in before it.
static_assert(kMaterials.size() == kEquipmentMaterialTypes.size() + kDropMaterialTypes.size());

}  // namespace

// `row_` must be a row of the table, as the index is not checked here.
std::string_view Material::ItemId() const { return kMaterials[row_].itemId; }

std::string_view Material::DisplayName() const { return kMaterials[row_].displayName; }

}  // namespace Halvenor
