/*
 * Drives the map screen as a player would, with clicks and a simulated clock, and reads the
 * outcome from its labels, the player state and the recorded results. A battle starts with a click
 * and fights one round per second, so most tests click, wait and compare. The fixture's player
 * wins with the first blow, which makes one second one victory unless a test blunts the attack.
 * The last tests check the battle log and the health bar on their own, without a panel.
 */
#include "combat/screens/battle_screen_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Open may be called again within a test, after the state or the tables have been replaced.
class MapScreen : public BattleScreenFixture {
 protected:
  void Open() {
    panel.Bind(state, tables);
    panel.Show();
  }

  MapPanel& panel = BuildMapPanel(root, random);
  // Declared after the panel because it subscribes to the panel's event.
  Subscription listener = Record(panel.mapActionCompleted);
};

TEST_F(MapScreen, AChallengeIsOneBattleWhoseFirstRoundComesAfterASecond) {
  Open();
  EXPECT_EQ(TextAt("CountsText"), "宗主 1   长老 0   内门 0   外门 2");
  EXPECT_EQ(TextAt("EnemyLifeText"), "生命 1000/1000");
  EXPECT_EQ(TextAt("PlayerLifeText"), "生命 100万/100万");
  EXPECT_EQ(TextAt("LogText"), "暂无战斗日志");

  Click("ChallengeButton");
  EXPECT_EQ(TextAt("LogText"), "开始挑战 弟子 凡境");
  Wait(999ms);
  for (const char* button : {"ChallengeButton", "NextSectButton"}) {
    // Clears the message left by the step before, so that each button has to produce the refusal
    // itself.
    panel.SetStatus("");
    Click(button);
    EXPECT_EQ(TextAt("StatusText"), "战斗中");
  }
  EXPECT_THAT(results, IsEmpty());
  Wait(1ms);
  EXPECT_EQ(TextAt("StatusText"), "击败 弟子");
  // Far longer than a second battle would need; the single result shows that none was started.
  Wait(10s);
  EXPECT_THAT(results, ElementsAre("击败 弟子"));
  EXPECT_THAT(TextAt("CountsText"), EndsWith("外门 1"));
}

TEST_F(MapScreen, AVictoryLogsItsSkillAndRewardsInTheirColoursUnderRedBars) {
  // The counts are stored from the outer disciples up to the leader, while the label reads from
  // the leader down. With progressInitialized set, binding keeps them instead of taking the sect's
  // own 2 and 1.
  state.map = {.progressInitialized = true, .remainingCounts = {4, 3, 2, 1}};
  LearnOnly(state, "SuiMuJin", 0, 100);
  Open();
  EXPECT_EQ(TextAt("CountsText"), "宗主 1   长老 2   内门 3   外门 4");
  Click("ChallengeButton");
  Wait(1s);
  EXPECT_EQ(TextAt("CountsText"), "宗主 1   长老 2   内门 3   外门 3");
  const std::string battleLog = Get<Label>("LogText").Text();
  EXPECT_THAT(battleLog, HasSubstr("青岚 使用<color=#3D7CFF>碎木劲</color> 对弟子 造成<color=#E53935>"));
  EXPECT_THAT(battleLog, HasSubstr("\n<color=#FFD54A>获得 修为 1200</color>\n"
                                   "<color=#26C653>获得 凡尘石×312、凡俗玉×220、田土精×315</color>\n弟子剩余 3"));
  for (const char* bar : {"EnemyHealthBar/Fill", "PlayerHealthBar/Fill"}) {
    EXPECT_EQ(Get<Image>(bar).Style().color, (Color{0.88F, 0.06F, 0.04F, 0.9F})) << bar;
  }
}

TEST_F(MapScreen, MovesOnByHandOnlyFromAClearedSect) {
  Open();
  Click("NextSectButton");
  // Empties the sect without a fight, so the same button that was refused above is accepted below.
  state.map.remainingCounts = {};
  Click("ChallengeButton");
  EXPECT_EQ(TextAt("EnemyLifeText"), "生命 0/0");
  EXPECT_EQ(BoundsOf("EnemyHealthBar/Fill").width, 0);
  Click("NextSectButton");
  EXPECT_THAT(results, ElementsAre("请先清空当前宗门", "当前宗门已清空", "进入下一宗门"));
  EXPECT_EQ(state.map.currentIndex, 1);
}

TEST_F(MapScreen, AnAutomaticChallengeFightsThroughEverySect) {
  Open();
  Click("ChallengeButton");
  Click("AutoChallengeButton");
  EXPECT_EQ(TextAt("StatusText"), "自动挑战已开启");
  EXPECT_EQ(TextAt("AutoChallengeButton"), "停止");
  // Each sect has two disciples and a leader, so three seconds clear it. The move to the next sect
  // and the start of its first battle follow in the same instant as the third victory.
  Wait(3s);
  EXPECT_EQ(TextAt("SectNameText"), "落霞宗");
  EXPECT_THAT(TextAt("LogText"), EndsWith("进入 落霞宗\n开始挑战 弟子 凡境"));
  Wait(3s);
  const std::string won = "击败 弟子";
  EXPECT_THAT(results, ElementsAre(won, won, won, "进入下一宗门", won, won, won, "已达最后宗门"));
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
}

TEST_F(MapScreen, StoppingOrClosingAbandonsTheBattleWithoutATrace) {
  for (const char* button : {"AutoChallengeButton", "CloseButton"}) {
    Open();
    // Copied after Open, so that anything binding sets up does not count as a trace of the battle.
    const PlayerState before = state;
    Click("AutoChallengeButton");
    // For the first button this is the second click, which switches the automatic challenge off
    // again.
    Click(button);
    panel.Show();
    Wait(10s);
    EXPECT_THAT(results, IsEmpty()) << button;
    EXPECT_TRUE(state == before) << button;
    EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战") << button;
  }
}

TEST_F(MapScreen, ALostBattleIsReportedOnceAndEndsTheAutomaticChallenge) {
  BluntThePlayer();
  Open();
  Click("AutoChallengeButton");
  // One round per second makes 49 rounds, one short of the limit. The enemy has lost life by then,
  // yet nothing is reported until round 50, after which its life is shown full again.
  Wait(49s);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_NE(TextAt("EnemyLifeText"), "生命 1000/1000");
  Wait(60s);
  EXPECT_THAT(results, ElementsAre("达到50回合上限，挑战失败"));
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
  EXPECT_EQ(TextAt("EnemyLifeText"), "生命 1000/1000");
}

TEST_F(MapScreen, WorksUnboundAndWithAnEmptyTable) {
  // The first two results come from clicks before any Bind, the third from a bound but empty
  // table.
  panel.Show();
  EXPECT_EQ(TextAt("SectNameText"), "地图配置缺失");
  EXPECT_EQ(TextAt("PlayerLifeText"), "生命 0/0");
  Click("ChallengeButton");
  Click("NextSectButton");
  tables.map = {};
  Open();
  Click("AutoChallengeButton");
  EXPECT_THAT(results, ElementsAre("地图配置缺失", "地图配置缺失", "地图配置缺失"));
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
}

TEST_F(MapScreen, FightsWithHardlyAnyPartsAndPutsTheRealmUnderTheLife) {
  // Every part is left out here, so binding must get by without a single widget.
  root.AddChild("Empty").Add<MapPanel>(MapPanel::Parts{}, random).Bind(state, tables);

  // With no other label to hold it, the enemy's realm goes on a second line of the life text. The
  // button alone is enough to fight: the disciples drop from 2 to 1.
  SceneObject& object = root.AddChild("Bare");
  MapPanel::Parts parts;
  parts.common.challengeButton = &RuntimeUi::CreateButton(object, "Go", "", 30, Centered(200, 100));
  parts.common.enemyHealth.lifeText = &RuntimeUi::CreateText(object, "Life", "", {});
  object.Add<MapPanel>(parts, random).Bind(state, tables);
  EXPECT_THAT(Get<Label>("Bare/Life").Text(), StartsWith("生命 1000/1000\n<size=34>凡境"));
  Click("Bare/Go");
  Wait(1s);
  EXPECT_EQ(state.map.remainingCounts[MapEnemyRole::OuterDisciple], 1);
}

TEST_F(MapScreen, NoLabelIsClipped) {
  tables = ShippedTables();
  state = NewPlayer();
  Open();
  ExpectNothingClipped("map_new");
  state = LatePlayer();
  Open();
  Click("AutoChallengeButton");
  Wait(12s);
  ExpectNothingClipped("map_late");
}

using BattleParts = UiFixture;

TEST_F(BattleParts, TheLogKeepsTheNewestHundredLinesInView) {
  ScrollView& view = RuntimeUi::CreateScrollView(root, "Scroll", Centered(600, 400));
  Label& text = RuntimeUi::CreateText(view.Content(), "Log", "", {.truncate = false}, TopBand(0));
  BattleLog battleLog(&text, &view);
  for (int line = 1; line <= 99; ++line) battleLog.AppendLog(Concat(line));
  battleLog.AppendLog(" 甲 \n\n　\n乙\n");
  EXPECT_THAT(text.Text(), StartsWith("2\n3\n"));
  EXPECT_THAT(text.Text(), EndsWith("\n99\n甲\n乙"));
  EXPECT_FLOAT_EQ(BoundsOf("Log").height, text.PreferredHeight() + 20);
  EXPECT_NEAR(BoundsOf("Log").Bottom(), BoundsOf("Viewport").Bottom(), 0.01);
}

TEST_F(BattleParts, AHealthBarFillsItsShareOfTheParentLessItsMargins) {
  struct Case {
    float parentWidth, x;
    std::int64_t life, maxLife;
    float width;
  };
  // A positive x is a margin on both sides: (1000 - 2 * 20) / 4 = 240. A negative one widens the
  // left side only: 1000 + 20 = 1020. A parent without width counts as 890, life above the maximum
  // fills the bar, and 0 of 0 leaves it empty instead of dividing by zero.
  for (const Case& test : {Case{1000, 20, 1, 4, 240}, Case{1000, -20, 4, 4, 1020}, Case{0, 0, 4, 4, 890},
                           Case{1000, 0, 9, 4, 1000}, Case{1000, 0, 0, 0, 0}}) {
    SceneObject& track = root.AddChild("Track", Centered(test.parentWidth, 40));
    Image& fill = RuntimeUi::CreateImage(track, "Fill", {}, TopLeft(test.x, 0, 0, 40));
    HealthBar{.fillImage = &fill}.Show(test.life, test.maxLife);
    // Asks the fill directly, since every case adds another child named "Track".
    EXPECT_FLOAT_EQ(fill.Object().Bounds().width, test.width);
  }
}

}  // namespace
}  // namespace Halvenor
