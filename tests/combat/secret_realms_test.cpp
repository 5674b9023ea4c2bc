/*
 * Calls the services of the four secret realms directly, without a screen. A test prepares the
 * player, lets TryStartBattle check the entry and open a session, and passes that session to
 * FightOneRound, which settles the victory in the player state and describes it in the log. The
 * player fells any enemy in one round, so a single call shows all rewards. Scripted draws replace
 * the random source where the enemy matters.
 */
#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "combat/cultivation_sanctum_service.h"
#include "combat/jiukui_xianxu_service.h"
#include "combat/origin_land_service.h"
#include "combat/phantom_forest_service.h"
#include "support/scripted_random.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

using testing::EndsWith;

/// The shipped realms and skills, and a player who wears nothing and fells anything with one blow.
class SecretRealmsTest : public testing::Test {
 protected:
  // Fights one round at the given layer. Cultivation starts from 0, so afterwards it equals the
  // reward. The layer must be one that opens a session, because value() throws on an empty one.
  std::string ClimbOriginLand(int layer) {
    state_.originLand.SetCurrentLayer(layer);
    state_.cultivation = 0;
    auto start = OriginLandService::TryStartBattle(state_, tables_);
    return Plain(OriginLandService::FightOneRound(state_, tables_, start.session.value(), random_).logText);
  }

  // The other tables stay empty, so equipment adds nothing to the figures below.
  GameTables tables_{.realms = ShippedTables().realms, .skills = ShippedTables().skills};
  PlayerState state_ = PlayerAt(379, kMaxAmount);
  LowestRandom random_;
};

TEST_F(SecretRealmsTest, EachOpensAtItsStepEvenInATableThatLacksTheName) {
  const struct {
    EntryCheck (*canEnter)(const PlayerState&, const RealmConfig&);
    int step;
    std::string_view refusal;
  } cases[] = {{OriginLandService::CanEnter, 4, "需要灵海凝渊境"},
               {JiukuiXianxuService::CanEnter, 56, "需要准帝荒古境"},
               {CultivationSanctumService::CanEnter, 0, "需要气血通窍境"},
               {PhantomForestService::CanEnter, 8, "需要元丹化罡境"}};
  for (const auto& one : cases) {
    // The second table has one step without a name. The entry step cannot be looked up there, so
    // the fixed number has to serve instead.
    for (const RealmConfig& config : {tables_.realms, RealmConfig{.steps = {{}}}}) {
      EXPECT_TRUE(one.canEnter(PlayerAt(one.step, 1), config).allowed);
      // One step lower is refused; for the sanctum that is -1, a player before the first step.
      EXPECT_EQ(one.canEnter(PlayerAt(one.step - 1, 1), config).message, one.refusal);
    }
    EXPECT_EQ(one.canEnter(state_, {}).message, "境界配置缺失");
  }

  // A name that is found outranks the fixed number: step 8 would pass the usual 4 but not the 9
  // given here. The player at 379 may enter, yet no battle can start because the table lacks the
  // enemy's step.
  const RealmConfig reordered{.steps = {{.index = 9, .displayRealmName = "灵海凝渊", .stageName = "初阶"}}};
  EXPECT_FALSE(OriginLandService::CanEnter(PlayerAt(8, 1), reordered).allowed);
  EXPECT_EQ(OriginLandService::TryStartBattle(state_, {.realms = reordered}).result.message, "境界配置缺失");
}

TEST_F(SecretRealmsTest, TheOriginLandsEnemiesAndDropsChangeAtDifferentLayers) {
  const struct {
    int layer, step;
    std::int64_t cultivation;
    std::string_view fire;
  } cases[] = {{10, 0, 100'000, ""},
               {11, 3, 600'000, "、远古真火×1000"},
               {40, 3, 600'000, "、远古真火×1000"},
               {41, 31, 600'000, "、远古真火×1000"},
               {70, 31, 600'000, "、远古真火×1000"},
               {71, 47, 1'000'000, "、万界圣火×1000"}};
  // The enemy changes at layers 11, 41 and 71, the rewards only at 11 and 71. From layer 40 to 41
  // the enemy rises from step 3 to 31 while the pay stays at 600,000.
  for (const auto& one : cases) {
    state_.originLand.SetCurrentLayer(one.layer);
    const RealmStepDefinition& step = *tables_.realms.GetStep(one.step);
    EXPECT_EQ(OriginLandService::TryGetCurrentEnemyAttribute(state_, tables_.realms), step.attributeIncrease);
    EXPECT_EQ(OriginLandService::TryStartBattle(state_, tables_).result.logText,
              Concat("开始挑战 起源之地", one.layer, "层 ", step.displayName));
    EXPECT_THAT(ClimbOriginLand(one.layer), EndsWith(Concat("\n获得 神石×10、突破灵液×8、共鸣神珠×6、荒古火源×11",
                                                            one.fire, "\n进入 ", one.layer + 1, "层")));
    EXPECT_EQ(state_.cultivation, one.cultivation);
  }
}

TEST_F(SecretRealmsTest, AGroupKillClearsLayersUpToTheTopAndPaysEachByItsBand) {
  LearnOnly(state_, "XingHePo", 2);
  // Three layers fall at once, each paid by its own band: 9 and 10 give 100,000 each and 11 gives
  // 600,000.
  EXPECT_THAT(ClimbOriginLand(9), EndsWith("进入 12层"));
  EXPECT_EQ(state_.cultivation, 800'000);

  LearnOnly(state_, "XingHePo", 4);
  // Only layers 98, 99 and 100 are left, so three enemies are settled, at 1,000,000 each.
  EXPECT_THAT(ClimbOriginLand(98), testing::AllOf(testing::HasSubstr("本次结算3个敌人"), EndsWith("\n今日已通关")));
  EXPECT_EQ(state_.cultivation, 3'000'000);
  EXPECT_EQ(OriginLandService::GetLayerStatusText(&state_), "今日已通关100层");
  EXPECT_EQ(OriginLandService::GetCurrentEnemyRealmCombatDisplayName(state_, tables_.realms), "");
  const auto again = OriginLandService::TryStartBattle(state_, tables_);
  // A cleared tower reports success but opens no session, so a caller has to look at the session
  // before it fights.
  EXPECT_TRUE(again.result.succeeded && !again.session);
  EXPECT_EQ(again.result.message, "今日已通关");
}

TEST_F(SecretRealmsTest, TheSecondTowerDrawsItsEnemyAtEveryTry) {
  state_.realm.index = 56;
  state_.fairyPet = {.stage = 2, .level = 100};
  // Each try uses up a new draw. For this player at step 56 the draws 175 and 60 are refused and
  // 59 is accepted, so a refusal does not tie the player to that enemy.
  ScriptedRandom random{175, 60, 59};
  for (int refused = 0; refused < 2; ++refused) {
    EXPECT_EQ(JiukuiXianxuService::TryStartBattle(state_, tables_, random).result.message, "境界压制，挑战失败");
  }
  auto start = JiukuiXianxuService::TryStartBattle(state_, tables_, random);
  EXPECT_THAT(Plain(JiukuiXianxuService::FightOneRound(state_, tables_, start.session.value(), random).logText),
              EndsWith("击败 仙墟兽魂\n获得 修为 200万\n"
                       "获得 淬体灵液×15、聚灵圣液×22、蕴气道液×40、固元仙液×55、洗髓神液×80、圣魂帝液×100\n进入 2层"));
  EXPECT_EQ(JiukuiXianxuService::GetLayerStatusText(&state_), "九傀仙墟2层");
  EXPECT_EQ(JiukuiXianxuService::BuildEnemyRangeText(), "随机：气血通窍 初阶~远古极道 圆满");
}

TEST_F(SecretRealmsTest, TheSanctumAddsThePetsPercentToTheCardsMultiple) {
  constexpr std::int64_t kExpiry = 1000;
  // The pet's percent is added to the multiple, not applied on top: 5000 * (10 + 0.2) = 51,000,
  // where multiplying would give 60,000. In the third case the time equals the expiry, so the card
  // no longer counts and 5000 * 1.08 = 5400 remains.
  const struct {
    int card, petLevel;
    std::int64_t now, reward;
    std::string_view line;
  } cases[] = {{0, 0, 1, 5000, "获得 修为 5000"},
               {100, 0, 1, 500'000, "获得 修为 50万（100倍）"},
               {100, 4, kExpiry, 5400, "获得 修为 5400（仙宠+8%）"},
               {10, 10, 1, 51'000, "获得 修为 5.1万（10倍+仙宠20%）"}};
  LearnOnly(state_, "XingHePo", 3, 100);
  for (const auto& one : cases) {
    state_.cultivation = 0;
    state_.boost.SetCultivationBoost(one.card, kExpiry);
    state_.fairyPet = {.stage = 4, .level = one.petLevel};
    auto start = CultivationSanctumService::TryStartBattle(state_, tables_);
    const auto victory =
        CultivationSanctumService::FightOneRound(state_, tables_, start.session.value(), one.now, random_);
    // The line break added to both sides lets the last line of the log count too, and keeps a line
    // with a longer ending from matching. The skill makes one round settle 40 enemies.
    EXPECT_EQ(CountOf(Concat(one.line, '\n'), Plain(victory.logText) + '\n'), 40);
    EXPECT_EQ(state_.cultivation, 40 * one.reward);
  }
}

TEST_F(SecretRealmsTest, TheForestKnowsNoSuppressionBonusOrGroupKill) {
  state_.realm.index = 8;
  state_.cultivation = 0;
  // A strong pet and a group skill are given on purpose: the reward is still that of one enemy,
  // 50,000, and one far above step 8 is fought without refusal.
  state_.fairyPet = {.stage = 7, .level = 100};
  LearnOnly(state_, "XingHePo", 8);
  ScriptedRandom random{71, 1, 0, 2, 1, 1};
  auto start = PhantomForestService::TryStartBattle(state_, tables_, random);
  EXPECT_EQ(start.result.logText, "开始挑战 幻影妖兽 荒古至尊 圆满");
  EXPECT_THAT(Plain(PhantomForestService::FightOneRound(state_, tables_, start.session.value(), random).logText),
              EndsWith("击败 幻影妖兽\n获得 修为 5万\n获得 精魄×24、星魂石×52"));
  EXPECT_EQ(state_.cultivation, 50'000);
}

TEST_F(SecretRealmsTest, TheForestClosesWhenItsTimeIsUsedUp) {
  EXPECT_EQ(PhantomForestService::BuildLayerStatusText(&state_), "幻影森林 剩余 30:00");
  // 1800 - 1741 leaves 59 seconds. Using exactly those brings the rest to 0, which already refuses
  // the next battle.
  state_.phantomForest.ConsumeBattleSeconds(1741);
  EXPECT_EQ(PhantomForestService::BuildLayerStatusText(&state_), "幻影森林 剩余 00:59");
  state_.phantomForest.ConsumeBattleSeconds(59);
  EXPECT_EQ(PhantomForestService::TryStartBattle(state_, tables_, random_).result.message, "今日禁地时间已用完");
}

}  // namespace
}  // namespace Halvenor
