/*
 * Runs whole battles through MapChallengeService: starting a session, fighting it round by round,
 * collecting the reward and moving on to the next sect. The session carries the life of the enemy
 * and the timed effects, while the player state carries the progress and the rewards, so a test
 * can alter either between rounds. LowestRandom makes every chance succeed, which keeps the logs
 * exact. The last two tests turn to the sum of the player's stats and to how far above its own
 * realm a player may challenge.
 */
#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "catalog/tool_ids.h"
#include "combat/map_challenge_service.h"
#include "combat/realm_suppression_service.h"
#include "economy/guard_service.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

using namespace MapChallengeService;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Two sects of step 8, whose enemies have 1000 of everything and 3% damage reduction. Nobody wears anything.
class MapChallengeTest : public testing::Test {
 protected:
  MapChallengeTest() {
    MapSectDefinition sect{.sectName = "某宗"};
    // One enemy stands in each role, so one victory moves the battle on to the next. Step 8 lies
    // in the third realm, which is where the 3% comes from.
    for (const MapEnemyRole role : kMapEnemyRoles) sect.enemies[role] = {role, "敌", 1, "某境", 8, 1000};
    tables_.map.sects = {sect, sect};
  }

  // Throws when the battle is refused or the sect is already cleared, so tests of those answers
  // call TryStartBattle themselves.
  MapBattleSession Start() { return TryStartBattle(state_, tables_).session.value(); }
  MapActionResult Round(MapBattleSession& session) { return FightOneRound(state_, tables_, session, random_); }

  // Counts left out are 0: {30} gives 30 outer disciples and nobody in the other roles.
  void SetRemaining(const std::array<Amount, 4>& counts) {
    state_.map.progressInitialized = true;
    state_.map.remainingCounts.values = counts;
  }

  GameTables tables_{.skills = ShippedTables().skills};
  // One step short of the sects' step 8, and strong enough to kill with one blow.
  PlayerState state_ = PlayerAt(7, 1'000'000);
  LowestRandom random_;
};

TEST_F(MapChallengeTest, ASectIsClearedRoleByRoleAndLeftOnlyAtTheNextOnesStep) {
  // The player is also a step too low here, but the uncleared sect is reported first.
  EXPECT_EQ(TryAdvanceSect(state_, tables_.map).message, "请先清空当前宗门");
  EXPECT_EQ(TryStartBattle(state_, tables_).result.logText, "开始挑战 敌 某境");
  for (const MapEnemyRole role : kMapEnemyRoles) {
    MapBattleSession session = Start();
    EXPECT_EQ(session.role, role);
    const MapActionResult victory = Round(session);
    EXPECT_TRUE(victory.succeeded && victory.stateChanged && victory.battleEnded);
    EXPECT_EQ(victory.message, "击败 敌");
    // 1,000,000 less the defense of 1000 is 999,000, and the 3% reduction leaves 969,030. The log
    // gives the whole blow, not just the 1000 life it took.
    EXPECT_THAT(Plain(victory.logText), StartsWith("青岚 对敌 造成伤害 96.903万伤害，击败 敌\n"));
    EXPECT_THAT(victory.logText, EndsWith(role == MapEnemyRole::Leader ? "敌剩余 0\n当前宗门已清空" : "\n敌剩余 0"));
    // A finished session answers with this message and does not pay again, or the next role would
    // not be the one the loop expects.
    EXPECT_EQ(Round(session).message, "战斗已结束");
  }
  const auto cleared = TryStartBattle(state_, tables_);
  // A cleared sect counts as success but yields no session, so callers must test the session
  // before they use it.
  EXPECT_TRUE(cleared.result.succeeded && cleared.result.battleEnded && !cleared.session);

  EXPECT_EQ(TryAdvanceSect(state_, tables_.map).message, "需要达到 某境 才能进入");
  state_.realm.index = 8;
  EXPECT_EQ(TryAdvanceSect(state_, tables_.map).logText, "进入 某宗");
  state_.realm.index = 7;
  // The step check applies to fighting as well as to entering: the first sect could be fought from
  // step 7, but the second, of the same step 8, cannot.
  EXPECT_EQ(TryStartBattle(state_, tables_).result.message, "境界压制，挑战失败");
  SetRemaining({});
  EXPECT_EQ(TryAdvanceSect(state_, tables_.map).message, "已达最后宗门");
}

TEST_F(MapChallengeTest, AnEmptyTableRefusesEverything) {
  EXPECT_EQ(TryStartBattle(state_, {}).result.message, "地图配置缺失");
  EXPECT_EQ(TryAdvanceSect(state_, {}).message, "地图配置缺失");
}

TEST_F(MapChallengeTest, OnlyTheLifeGrowsInTheLastSects) {
  // Index 40 is the first with fifty times the life, so 41 sects are needed to reach it.
  tables_.map.sects.resize(41, tables_.map.sects.front());
  state_.realm.index = 8;
  for (const auto& [index, life] : {std::pair{39, 1000}, {40, 50'000}}) {
    state_.map.currentIndex = index;
    EXPECT_EQ(Start().enemyLife, life);
    EXPECT_EQ(Start().enemy.attribute, 1000);
  }
}

TEST_F(MapChallengeTest, AStalemateEndsAfterFiftyRoundsAndLeavesNoTrace) {
  // Attack equals defense on both sides, so each blow deals the minimum of 1 and neither side can
  // win in time.
  state_.realm.SetRealmAttributeTotal(1000);
  MapBattleSession session = Start();
  // Taken after the start, so the comparison at the end covers what the rounds do to the state.
  const PlayerState before = state_;
  for (int round = 1; round < 50; ++round) ASSERT_EQ(Round(session).message, "战斗中");
  const MapActionResult last = Round(session);
  EXPECT_TRUE(!last.succeeded && last.battleEnded);
  EXPECT_EQ(Plain(last.logText), "青岚 对敌 造成伤害 1伤害\n敌 对青岚 造成伤害 1伤害\n达到50回合上限，挑战失败");
  // A further round repeats the verdict without another blow: the enemy has lost exactly 50 life.
  EXPECT_EQ(Round(session).logText, "达到50回合上限，挑战失败");
  EXPECT_EQ(session.enemyLife, 950);
  EXPECT_EQ(state_, before);
}

TEST_F(MapChallengeTest, ADefeatEndsTheBattleUnlessTheReflectionKillsToo) {
  state_ = PlayerAt(0, 10);
  // An empty name appears in the log as 玩家.
  state_.identity.playerName = "";
  MapBattleSession lost = Start();
  const MapActionResult defeat = Round(lost);
  EXPECT_TRUE(!defeat.succeeded && !defeat.stateChanged && defeat.battleEnded);
  EXPECT_THAT(Plain(defeat.logText), EndsWith("敌 对玩家 造成伤害 990伤害\n挑战失败"));

  // The enemy's blow of 990 kills the player, but 80% of it, 792, comes back and kills the enemy
  // in the same exchange, which counts as a victory.
  state_.percents = CombatPercents{.reflectionPercent = 80};
  LearnOnly(state_, "XingHePo", 8);
  SetRemaining({30});
  MapBattleSession won = Start();
  // Lowered from 1000, which a reflection of 792 could not bring down.
  won.enemyLife = 700;
  EXPECT_THAT(Plain(Round(won).logText), HasSubstr("玩家 反伤 敌，造成 792伤害\n击败 敌\n"));
  // The skill can kill a group at this rank, yet a kill by reflection takes a single enemy.
  EXPECT_EQ(state_.map.remainingCounts[MapEnemyRole::OuterDisciple], 29);
}

TEST_F(MapChallengeTest, AStunnedEnemyLosesThisTurnAndABurnCanKillBeforeTheNext) {
  state_.realm.SetRealmAttributeTotal(1010);
  LearnOnly(state_, "MieHunJi", 0);
  MapBattleSession session = Start();
  session.skillState.Apply(TimedEffect::PlayerBlockIncrease, 5, 0);
  EXPECT_THAT(Round(session).logText, EndsWith("\n敌无法行动"));
  // Effects run out at the end of the round even when the enemy loses its turn.
  EXPECT_FALSE(session.skillState.IsActive(TimedEffect::PlayerBlockIncrease));

  // The burn strikes before the player's attack, so the log of the round opens with it, and the
  // kill pays the usual reward.
  session.skillState.ApplyBurn(1000, 1);
  EXPECT_THAT(Plain(Round(session).logText), StartsWith("敌受到灼烧，造成 1000 伤害\n击败 敌\n获得 修为 1200"));
}

TEST_F(MapChallengeTest, AGroupKillPaysForEachEnemyThatIsLeft) {
  LearnOnly(state_, "TaiCangZhenShiGong", 8);
  for (const auto& [remaining, kills] : {std::pair{5, 5}, {30, 17}, {1, 1}}) {
    // The skill can take 17 enemies at this rank. The count of the current role limits it, and the
    // one enemy of the next role is not drawn in: with 5 left, 5 are paid for.
    SetRemaining({remaining, 1});
    MapBattleSession session = Start();
    const std::string log = Plain(Round(session).logText);
    EXPECT_EQ(CountOf("获得 修为", log), kills);
    EXPECT_EQ(CountOf(Concat("太苍镇世功群杀生效，本次结算", kills, "个敌人"), log), kills > 1 ? 1 : 0);
    EXPECT_EQ(state_.map.remainingCounts[MapEnemyRole::OuterDisciple], remaining - kills);
  }
}

TEST_F(MapChallengeTest, TheRoundLendsThePlayerItsOwnLife) {
  // A blow of 2% of the player's million life, against all but 2% of the enemy's 1000 defense and its 3% reduction.
  LearnOnly(state_, "WanJieBuMieTi", 0);
  MapBattleSession session = Start();
  // 20,000 less 980 is 19,020, and 97% of that is 18,449, shown as 1.845万.
  EXPECT_THAT(Plain(Round(session).logText), HasSubstr("\n青岚 以万劫不灭体 轰击敌造成1.845万伤害，击败 敌\n"));
}

TEST(PlayerStatsTest, RealmEquipmentAndGuardAddUpWithinTheCaps) {
  PlayerState state = PlayerAt(0, 7);
  const EquipmentConfig equipment{
      .sets = {{.setNumber = 20, .stats = {.life = 220, .percents = {.hitPercent = 5, .finalDamagePercent = 9}}}}};
  GiveTool(state, kGuardQuality7TokenItemId);
  GuardService::TryUseQualityToken(state, kGuardQuality7TokenItemId);
  const PlayerCombatStats stats = BuildPlayerStats(state, equipment);
  EXPECT_EQ(stats.life, 7 + 20 + 2'100'000);
  // Hit stays at 100 although the equipment offers 5 more, while the final damage adds the
  // equipment's 9 to the guard's 350.
  EXPECT_EQ(*stats.percents,
            (CombatPercents{.hitPercent = 100, .criticalDamagePercent = 350, .finalDamagePercent = 359}));

  // The guard's share would now pass the largest amount, so the sum must stop there instead of
  // overflowing.
  state.guard.level = 1000;
  EXPECT_EQ(BuildPlayerStats(state, equipment).life, kMaxAmount);
}

// From step 4 the normal path reaches the end of the player's own realm, step 7; the other two
// reach two and five realms of four steps further, to 15 and 27. An enemy step below 0 is a fault
// in the table, while a player step below 0 can challenge nothing, not even step 0.
TEST(RealmSuppressionTest, EachPathReachesSoManyRealmsUp) {
  const struct {
    RealmPathMode path;
    int highestStep;
  } cases[] = {{RealmPathMode::Normal, 7}, {RealmPathMode::Extreme, 15}, {RealmPathMode::BreakLimit, 27}};
  for (const auto& one : cases) {
    PlayerState state = PlayerAt(4, 1);
    state.realm.pathMode = one.path;
    EXPECT_TRUE(RealmSuppressionService::CanChallenge(state, one.highestStep).allowed);
    EXPECT_FALSE(RealmSuppressionService::CanChallenge(state, one.highestStep + 1).allowed);
    EXPECT_EQ(RealmSuppressionService::CanChallenge(state, -1).message, "境界配置缺失");
    state.realm.index = -1;
    EXPECT_EQ(RealmSuppressionService::CanChallenge(state, 0).message, "境界压制，挑战失败");
  }
}

}  // namespace
}  // namespace Halvenor
