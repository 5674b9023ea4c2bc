/*
 * Checks what a defeated enemy pays by its place on the map and its role: cultivation, materials
 * and sometimes a skill book. Drop plays a fixed list of draws into GrantDrop and returns the log
 * without colours. The order of the draws is part of what is tested: a leader's doubling, then in
 * the last stretch the materials, then the book. The rewards also land in the player state, which
 * some tests read back.
 */
#include "combat/map_drop_service.h"

#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using enum MapEnemyRole;

std::string Drop(PlayerState& state, int mapIndex, MapEnemyRole role, ScriptedRandom random) {
  const std::string log = MapDropService::GrantDrop(state, mapIndex, role, random);
  // The source is taken by value, so this sees the draws of one drop. A number left over means
  // that a roll was skipped.
  EXPECT_TRUE(random.Exhausted());
  return Plain(log);
}

TEST(MapDropTest, EachStretchOfTheMapHasItsOwnDrops) {
  const struct {
    int mapIndex;
    MapEnemyRole role;
    std::string_view log;
  } cases[] = {
      {-3, OuterDisciple, "获得 修为 1200\n获得 凡尘石×312、凡俗玉×220、田土精×315"},
      {9, Elder, "获得 修为 12.6万\n获得 融合石×40、晋升晶石×30、增幅原石×40、荒岩核×1008、沉木精×935、荒古玉×728"},
      {10, OuterDisciple, "获得 修为 2400\n获得 坚石核×150、草木精×130、灰岩髓×100"},
      {21, InnerDisciple, "获得 修为 5万\n获得 玄铁精×160、剑心玉×110、流云玉×100"},
      {22, OuterDisciple, "获得 修为 3.5万\n获得 主星核×22、日月精×20、道韵石×10"},
      {39, InnerDisciple, "获得 修为 9.8万\n获得 皇元胎×32、神心核×28、帝冥晶×24"},
  };
  PlayerState state;
  for (const auto& one : cases) EXPECT_EQ(Drop(state, one.mapIndex, one.role, {6}), one.log);
}

TEST(MapDropTest, EveryRoleOfEveryStretchHasItsOwnRow) {
  // The rows that the first test leaves out. A leader draws for its double first, and the last stretch draws its
  // materials.
  PlayerState state;
  EXPECT_EQ(Drop(state, 5, InnerDisciple, {6}), "获得 修为 5000\n获得 古藤心×818、岭石髓×786、林木灵×712");
  EXPECT_EQ(Drop(state, 9, Leader, {61, 6}), "获得 修为 30万\n获得 融合石×80、晋升晶石×50、增幅原石×60");
  EXPECT_EQ(Drop(state, 15, Elder, {6}),
            "获得 修为 500万\n获得 融合石×40、晋升晶石×30、增幅原石×40、皇岩心×350、火灵玉×280、暗魔晶×210");
  EXPECT_EQ(Drop(state, 21, Leader, {61, 6}), "获得 修为 3000万\n获得 融合石×80、晋升晶石×50、增幅原石×60");
  EXPECT_EQ(Drop(state, 30, Elder, {6}),
            "获得 修为 5000万\n获得 融合石×40、晋升晶石×30、增幅原石×40、鸿蒙神晶×120、混沌本源石×100、太虚灵核×85");
  EXPECT_EQ(Drop(state, 39, Leader, {61, 6}), "获得 修为 1.8亿\n获得 融合石×80、晋升晶石×50、增幅原石×60");
  // The draws are the number of materials, then a choice and an amount for each, then the book. A
  // chosen material leaves the list, so the second 0 picks the one after it.
  EXPECT_EQ(Drop(state, 40, OuterDisciple, {2, 0, 7, 0, 3, 6}), "获得 修为 10万\n获得 坚石核×7、草木精×3");
  EXPECT_EQ(Drop(state, 41, InnerDisciple, {2, 8, 7, 0, 3, 6}), "获得 修为 98万\n获得 暗魔晶×7、坚石核×3");
  EXPECT_EQ(Drop(state, 99, Elder, {2, 4, 7, 4, 3, 6}), "获得 修为 5000万\n获得 剑心玉×7、流云玉×3");
}

TEST(MapDropTest, ALeaderDoublesAllButTheBookBeforeThePetsBonus) {
  PlayerState state;
  state.fairyPet.level = 10;
  // A draw of 60 doubles, 5 wins the book, 39 and 0 choose it, and 9 becomes its release rate.
  EXPECT_EQ(Drop(state, 0, Leader, {60, 5, 39, 0, 9}),
            "触发翻倍掉落\n获得 修为 90万\n获得 融合石×160、晋升晶石×100、增幅原石×120\n获得功法书：道源加持");
  EXPECT_EQ(state.cultivation, 900'000);
  EXPECT_EQ(state.inventory.GetMaterial(EquipmentMaterialType::FusionStone), 160);
  // The doubling leaves the book at one copy.
  EXPECT_EQ(CountTool(state, "tool:SkillBook:DaoYuanJiaChi:9"), 1);
  EXPECT_THAT(Drop(state, 0, Leader, {61, 6}), testing::StartsWith("获得 修为 45万"));
}

TEST(MapDropTest, TheLastSectsDrawDistinctMaterials) {
  PlayerState state;
  // The amounts drawn, 500,000 and 1, are doubled as well.
  EXPECT_EQ(Drop(state, 40, Leader, {1, 2, 0, 500'000, 0, 1, 6}),
            "触发翻倍掉落\n获得 修为 3.6亿\n获得 坚石核×100万、草木精×2");
}

TEST(MapDropTest, AFullBagLosesItemsAndSaysSoButAutomaticSalesGoOn) {
  PlayerState state;
  FillBag(state);
  EXPECT_EQ(Drop(state, 0, OuterDisciple, {1, 0, 0, 9}),
            "获得 修为 1200\n背包空间不足，掉落材料未获得\n背包空间不足，功法书未获得");
  // The book of 9% is within the limit of 10, so it is sold without needing room in the bag.
  state.skills.SetSkillBookAutoSellSettings(true, 10);
  EXPECT_THAT(Drop(state, 0, OuterDisciple, {1, 0, 0, 9}),
              testing::EndsWith("\n自动出售功法书：碎木劲 9%，获得 1万晶石"));
  // Both drops paid their 1200, although their materials found no room.
  EXPECT_EQ(state.cultivation, 2400);
  EXPECT_EQ(state.crystals, 10'000);
}

}  // namespace
}  // namespace Halvenor
