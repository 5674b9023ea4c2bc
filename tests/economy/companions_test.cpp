/*
 * Covers the player's fairy pet, guard and cave, plus the random split of materials. Nearly every
 * check performs an action on a PlayerState and compares the message, the remaining stock or the
 * resulting bonus. Refusals are mixed in between successes to show that they cost nothing and
 * which of several reasons is reported first. Scripted draws fix the guard rolls, and a fixed seed
 * keeps the cave and split tests repeatable.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "economy/cave_service.h"
#include "economy/fairy_pet_service.h"
#include "economy/guard_service.h"
#include "economy/rolls.h"
#include "support/sample_players.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(FairyPet, BonusesGrowBetweenStagesAndHolyPowerNeedsItsPath) {
  using namespace FairyPetService;
  EXPECT_EQ(BuildBonusText({}), "地图修为+0%");
  // One level is a hundredth of the way from the end of one stage to the end of the next. From 500
  // towards 800 that is 503, and from 0 towards 300 it is 3.
  EXPECT_EQ(BuildBonusText({.fairyPet = {2, 1}}), "地图修为+503%\n起源之地修为+3%");
  EXPECT_EQ(GetBonus({.fairyPet = {5, 100}}), GetBonus({.fairyPet = {6, 0}}));

  // Level 50 of stage 7 lies halfway between the last two rows of the stage table below. That adds
  // 75 on the Extreme path and 100 on BreakLimit, which replaces the 75 instead of adding to it.
  // The map bonus is 2150%, so 10 becomes 225.
  PlayerState state{.realm = {.holyPower = 7}, .fairyPet = {7, 50}};
  for (const auto& [path, power] :
       {std::pair{RealmPathMode::Normal, 7}, {RealmPathMode::Extreme, 82}, {RealmPathMode::BreakLimit, 107}}) {
    state.realm.pathMode = path;
    EXPECT_EQ(GetEffectiveHolyPower(state), power);
  }
  EXPECT_EQ(ApplyMapCultivationBonus(state, 10), 225);
  EXPECT_EQ(ApplyMapCultivationBonus(state, kMaxAmount / 1000), kMaxAmount);
}

TEST(FairyPet, LevelsCostMaterialsAndStagesAreFree) {
  using namespace FairyPetService;
  PlayerState state{.fairyPet = {6, 99}};
  // Every level gained so far adds 10 to each amount. Five full stages and 99 levels make 599, so
  // 35 becomes 6025 and 24 becomes 6014.
  EXPECT_THAT(BuildCostText(state), StartsWith("兽魂草×6025（拥有 0）\n精魄×6014"));
  EXPECT_EQ(TryUpgrade(state).message, "材料不足");
  EXPECT_EQ(TryAdvance(state).message, "当前阶级需要100/100");
  // Stocks exactly one level's cost. The comparison at the end covers the whole player, so it also
  // proves that everything was spent and that advancing took nothing.
  for (const auto& [material, amount] : GetUpgradeCost(state)) state.inventory.TryAddMaterial(material, amount);
  EXPECT_EQ(TryUpgrade(state).message, "升级成功");
  EXPECT_EQ(TryUpgrade(state).message, "请先升阶");
  EXPECT_EQ(TryAdvance(state).message, "升阶成功");
  EXPECT_EQ(TryAdvance(state).message, "已达最高阶");
  EXPECT_EQ(state, (PlayerState{.fairyPet = {7, 0}}));
}

TEST(FairyPet, EachStageEndsAtItsRowAndEveryLevelCostsTenMore) {
  using namespace FairyPetService;
  // The bonus at level 100 of each stage, which is also where the next stage starts. The last two
  // columns are the holy power for the Extreme and BreakLimit paths.
  const std::pair<std::string_view, FairyPetBonus> stages[] = {
      {"一阶：兽纹", {500, 0, 0, 0, 0, 0, 0}},
      {"二阶：烈血", {800, 300, 0, 0, 0, 0, 0}},
      {"三阶：蛮尊", {1100, 600, 1000, 0, 0, 0, 0}},
      {"四阶：古兽", {1400, 900, 1500, 200, 0, 0, 0}},
      {"五阶：神兽", {1700, 1200, 2000, 500, 200, 0, 0}},
      {"六阶：太古妖皇", {2000, 1500, 2500, 800, 600, 50, 0}},
      {"七阶：仙兽之主", {2300, 1800, 3000, 1100, 1200, 100, 200}},
  };
  for (int stage = 1; stage <= 7; ++stage) {
    const PlayerState state{.fairyPet = {stage, 100}};
    EXPECT_EQ(GetStageDisplayName(state), stages[stage - 1].first);
    EXPECT_EQ(GetBonus(state), stages[stage - 1].second) << stage;
  }

  const std::tuple<std::string_view, std::string_view, std::int64_t> costs[] = {
      {"material:drop:BeastSoulGrass", "兽魂草", 35},      {"material:drop:EssenceSoul", "精魄", 24},
      {"material:drop:StarSoulStone", "星魂石", 52},       {"material:drop:DemonCoreCrystal", "妖元晶", 40},
      {"material:drop:AncientBeastBlood", "太古兽血", 54}, {"material:drop:HongmengSoul", "鸿蒙魂", 42},
  };
  // 7 and 99 stand for 699 levels gained, hence 6990 on top of each base amount.
  for (const auto& [stage, level, added] : {std::tuple{1, 0, 0}, {7, 99, 6990}}) {
    const auto cost = GetUpgradeCost(PlayerState{.fairyPet = {stage, level}});
    // Must stop the test on a mismatch, because the loop below indexes the shorter fixed table by
    // the size of this list.
    ASSERT_EQ(cost.size(), std::size(costs));
    for (std::size_t i = 0; i < cost.size(); ++i) {
      const auto& [itemId, name, amount] = costs[i];
      EXPECT_EQ(cost[i].material.ItemId(), itemId);
      EXPECT_EQ(cost[i].material.DisplayName(), name);
      EXPECT_EQ(cost[i].amount, amount + added) << itemId;
    }
  }
}

TEST(FairyPet, ATokenOnlyRaisesTheStage) {
  // The progress of 57 is lost when the token sets the new stage, which starts at 0.
  PlayerState state{.fairyPet = {2, 57}};
  const auto use = [&] { return FairyPetService::TryUseStageToken(state, 6, kFairyPetStage6TokenItemId).message; };
  EXPECT_EQ(use(), "太古妖皇仙宠道具不足");
  GiveTool(state, kFairyPetStage6TokenItemId, 2);
  EXPECT_EQ(use(), "仙宠已提升至太古妖皇 0/100");
  EXPECT_EQ(use(), "已拥有不低于太古妖皇的仙宠");
  // The second token survives, since a pet already at that stage is refused before anything is
  // taken.
  EXPECT_EQ(CountTool(state, kFairyPetStage6TokenItemId), 1);
}

TEST(Guard, RollsQualityThenCountThenAttributesUntilThePityLocks) {
  using namespace GuardService;
  // Enough for exactly two rolls. The refusal while locked is free, and only the roll after
  // unlocking fails for lack of crystals.
  PlayerState state{.crystals = 2 * kRerollCrystalCost};
  state.guard.rerollCount = 48;
  // 5500 decides the quality and 7800 the number of attributes, here three; the remaining draws
  // pick them. The two 4s yield different attributes, since each pick is made from those still
  // left. The second roll is number 50, where the guarantee applies and needs no draw.
  ScriptedRandom random{5500, 7800, 4, 4, 0};
  EXPECT_EQ(TryReroll(state, random).message, "刷新成功：二品·翠羽");
  EXPECT_EQ(BuildAttributeText(state), "生命 +60万    最终伤害 +100%\n物攻 +20万");
  EXPECT_EQ(BuildRerollStatusText(state), "刷新次数 49\n状态 未锁定\n下次保底 第50次 一品·青芽满词条");

  EXPECT_EQ(TryReroll(state, random).message, "刷新成功：一品·青芽（满词条已锁定）");
  EXPECT_EQ(TryReroll(state, random).message, "满词条已锁定，请先解锁");
  EXPECT_EQ(TryUnlock(state).message, "解锁成功");
  EXPECT_EQ(TryReroll(state, random).message, "晶石不足，刷新失败");
  // The count of the last guarantee, so there is no next one to announce.
  state.guard.rerollCount = 10'000'000;
  EXPECT_THAT(BuildRerollStatusText(state), EndsWith("保底已全部触发"));
}

TEST(Guard, EachPityRuleGivesItsQualityWithAllSevenAttributes) {
  using namespace GuardService;
  const std::tuple<std::int64_t, std::string_view, std::string_view> rules[] = {
      {50, "50", "一品·青芽"},        {150, "150", "二品·翠羽"},         {300, "300", "三品·流云"},
      {1'000, "1000", "四品·惊风"},   {5'000, "5000", "五品·惊鸿"},      {8'000, "8000", "六品·沧澜"},
      {500'000, "50万", "七品·凌霄"}, {2'000'000, "200万", "八品·苍冥"}, {10'000'000, "1000万", "九品·鸿蒙"},
  };
  for (const auto& [count, shownCount, quality] : rules) {
    PlayerState state{.crystals = kRerollCrystalCost};
    // One short of the guarantee, so the next roll lands exactly on it. The status must already
    // name that roll, with counts from 10,000 upwards written in 万.
    state.guard.rerollCount = count - 1;
    EXPECT_THAT(BuildRerollStatusText(state), EndsWith(Concat("下次保底 第", shownCount, "次 ", quality, "满词条")));
    ScriptedRandom noDraws;
    EXPECT_EQ(TryReroll(state, noDraws).message, Concat("刷新成功：", quality, "（满词条已锁定）"));
    EXPECT_EQ(state.guard.AttributeTypes().size(), 7U) << count;
  }
}

TEST(Guard, LevelsMultiplyCostsAndStatsUntilTheySaturate) {
  using namespace GuardService;
  PlayerState state;
  for (const auto& [material, amount] : GetUpgradeCost(0)) state.inventory.TryAddMaterial(material, amount);
  // The materials are in the bag, so it is the missing guard that is reported here. They remain
  // for the upgrade after the token, which uses them up and leaves the zeros in the cost text.
  EXPECT_EQ(TryUpgrade(state).message, "请先刷新护卫");
  GiveTool(state, kGuardQuality9TokenItemId);
  EXPECT_EQ(TryUseQualityToken(state, kGuardQuality9TokenItemId).message, "使用成功：九品·鸿蒙满词条已锁定");
  EXPECT_EQ(TryUpgrade(state).message, "升级成功");
  EXPECT_EQ(BuildCostText(state),
            "淬体灵液 0/18\n聚灵圣液 0/27\n蕴气道液 0/48\n固元仙液 0/66\n洗髓神液 0/96\n圣魂帝液 0/120");
  EXPECT_EQ(GetStats(state), (EquipmentStats{4'050'000,
                                             1'350'000,
                                             675'000,
                                             1'350'000,
                                             675'000,
                                             {.criticalDamagePercent = 500, .finalDamagePercent = 500}}));

  // The same guard has half as much defense as attack, 675,000 against 1,350,000. At this level
  // attack has reached the limit while defense is still below it, which shows that each stat is
  // capped by itself.
  state.guard.level = 74;
  EXPECT_EQ(GetStats(state).physicalAttack, kMaxAmount);
  EXPECT_LT(GetStats(state).physicalDefense, kMaxAmount);
}

TEST(Cave, TheSpiritRaisesEachIncomeFromItsThreshold) {
  // From 1000 to 1659 is ten whole minutes, and the other 59 seconds do not count. A rate of 16
  // lifts the first income by 16 percent, from 120,000 to 139,200, while 15 does nothing. The
  // second income follows by 35 and the last two by 56, where 10 x 1.56 is cut to 15. At 100 the
  // first is also multiplied by 26, giving 6,240,000.
  const std::pair<int, CaveRewardPreview> cases[] = {
      {15, {10, 120'000, 500'000, 100, 10}},      {16, {10, 139'200, 500'000, 100, 10}},
      {35, {10, 162'000, 675'000, 100, 10}},      {56, {10, 187'200, 780'000, 156, 15}},
      {100, {10, 6'240'000, 1'000'000, 200, 20}},
  };
  for (const auto& [rate, income] : cases) {
    EXPECT_EQ(CaveService::GetPreview({.cave = {.spiritRate = rate, .lastClaimUnixSeconds = 1000}}, 1659), income);
  }
}

TEST(Cave, YieldsTheSixteenEquipmentMaterialsThenNineDropMaterials) {
  // Five names to a line, so the drop materials begin with the second name of the fourth line.
  EXPECT_EQ(CaveService::BuildMaterialPoolSummary(5),
            "融合石、晋升晶石、增幅原石、凡尘石、凡俗玉\n"
            "田土精、古藤心、岭石髓、林木灵、荒岩核\n"
            "沉木精、荒古玉、神石、突破灵液、共鸣神珠\n"
            "荒古火源、坚石核、草木精、灰岩髓、玄铁精\n"
            "剑心玉、流云玉、皇岩心、火灵玉、暗魔晶");
}

TEST(Cave, PaysWholeMinutesAndKeepsThemWhileTheBagIsFull) {
  PlayerState state;
  SeededRandom random(1);
  const auto claim = [&](std::int64_t time) { return CaveService::TryClaim(state, time, random); };
  EXPECT_EQ(claim(0).message, "境界不足");
  // The first accepted claim pays nothing and only starts the clock, which is why the state
  // changes although the claim does not succeed.
  const CaveActionResult first = claim(1000);
  EXPECT_TRUE(first.stateChanged && !first.succeeded);
  EXPECT_FALSE(claim(1059).stateChanged);

  FillBag(state, 24);
  // The full bag refuses the claim without moving the clock, so the same two minutes are paid once
  // there is room.
  EXPECT_EQ(claim(1125).message, "背包空间不足");
  state.inventory = {};
  const std::string detail = claim(1125).detail;
  EXPECT_THAT(detail, StartsWith("获得修为 2.4万\n获得装备材料：融合石×"));
  EXPECT_THAT(detail, EndsWith("\n未学习功法，修炼点未发放"));
  // Of 125 seconds, 120 are paid. The clock moves to 1120 rather than 1125, so the 5 seconds left
  // over count towards the next claim, which pays nine minutes at 1660.
  EXPECT_EQ(state.cave.lastClaimUnixSeconds, 1120);

  state.skills.TryLearnSkill("XingHePo", 1);
  EXPECT_THAT(claim(1660).detail, EndsWith("\n已学功法修炼点 每本 +9"));
  // A time before the last claim pays nothing but sets the clock back to it, so income can build
  // up again from there.
  EXPECT_EQ(claim(500).message, "暂无收益");
  EXPECT_EQ(state.cave.lastClaimUnixSeconds, 500);
}

TEST(RandomSplit, HandsOutExactlyTheTotal) {
  SeededRandom random(1);
  for (const std::int64_t total : std::initializer_list<std::int64_t>{0, 8, 9, 10, 1'000'003, kMaxAmount}) {
    // Wider than the amounts, so that shares adding up to too much near kMaxAmount are noticed
    // instead of overflowing.
    Int128 sum = 0;
    for (const MaterialAmount& share : SplitRandomly(random, kPrimordialUpgradeMaterials, total)) {
      // From a total of nine upwards nobody goes without; below that there is not enough to go
      // round, and a share may be 0.
      EXPECT_GE(share.amount, total >= 9 ? 1 : 0);
      sum += share.amount;
    }
    EXPECT_TRUE(sum == total) << total;
  }
}

}  // namespace
}  // namespace Halvenor
