/*
 * Runs one panel through its four modes, which differ in where the time comes from. The two towers
 * send a request before each battle and wait until the test answers, fails or refuses it. The
 * sanctum and the forest send none and read the time from the function given to Bind, and the
 * forest also charges its battles against a daily limit. Bind chooses the mode, a click starts a
 * battle and Wait moves the clock on, while results and forestSaves record the panel's events.
 */
#include "combat/screens/battle_screen_fixture.h"

namespace Halvenor {
namespace {

using enum SecretRealmBattleMode;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class SecretRealmScreen : public BattleScreenFixture {
 protected:
  SecretRealmScreen() { StartToday(); }

  // Marks the realms with a daily reset as already entered today. Otherwise the first server time
  // would refresh them and add a message to the results.
  void StartToday() {
    state.originLand.resetDate = state.jiukuiXianxu.resetDate = state.phantomForest.resetDate = BeijingDateKey(kNow);
  }

  void Open(SecretRealmBattleMode mode) {
    // The lambda reads serverTime at each call, so a test can change the time, or set it to 0 for
    // unknown, after binding.
    panel.Bind(mode, state, tables, timeClient, [this] { return serverTime; });
    panel.Show();
  }

  std::int64_t serverTime = kNow;
  int forestSaves = 0;
  OriginLandBattlePanel& panel = BuildOriginLandBattlePanel(root, random);
  Subscription listener = Record(panel.originLandActionCompleted);
  Subscription forestListener = panel.phantomForestTimeConsumed.Subscribe([this] { ++forestSaves; });
};

TEST_F(SecretRealmScreen, EachModeShowsItsOwnTexts) {
  struct Case {
    SecretRealmBattleMode mode;
    std::string title, enemy, life, layer, boost;
  };
  // The last two modes show 0/0 because their enemy is drawn only when a battle starts.
  for (const Case& test : {
           Case{OriginLand, "", "起源神殿", "生命 1000/1000", "起源之地1层", ""},
           Case{CultivationSanctum, "", "能量生命体", "生命 1000/1000", "修炼圣墟 无限层", "修为加成：无"},
           Case{JiukuiXianxu, "九傀仙墟", "仙墟兽魂", "生命 0/0", "九傀仙墟1层", ""},
           Case{PhantomForest, "幻影森林", "幻影妖兽", "生命 0/0", "幻影森林 剩余 30:00", "禁地剩余 30:00"},
       }) {
    Open(test.mode);
    EXPECT_EQ(TextAt("TitleText"), test.title);
    EXPECT_EQ(TextAt("EnemyNameText"), test.enemy);
    EXPECT_EQ(TextAt("EnemyLifeText"), test.life);
    EXPECT_EQ(TextAt("LayerText"), test.layer);
    // A hidden label counts as empty, whatever text it still holds.
    EXPECT_EQ(IsVisible("CultivationBoostText") ? TextAt("CultivationBoostText") : "", test.boost);
  }
  // The realm's name heads the title bar, over the layer.
  const Rect title = BoundsOf("TitleText");
  const Rect layer = BoundsOf("LayerText");
  EXPECT_GE(title.y, BoundsOf("OriginLandBattlePanel/Panel").y);
  EXPECT_LE(title.Bottom(), layer.y);
  EXPECT_EQ(title.Center().x, layer.Center().x);
}

TEST_F(SecretRealmScreen, ATowerBattleWaitsForTheServerAndStartsWhateverItSays) {
  Open(OriginLand);
  Click("ChallengeButton");
  Click("ChallengeButton");
  Wait(5s);
  EXPECT_EQ(TextAt("StatusText"), "战斗中");
  // The second click sent no second request, and no round is fought while the first is open.
  EXPECT_THAT(http.Pending(), SizeIs(1));
  EXPECT_THAT(results, IsEmpty());
  // A failed request lets the battle start all the same, as does the refused version further down,
  // which only adds a line to the log.
  FailRequest();
  Wait(1s);
  EXPECT_EQ(TextAt("LayerText"), "起源之地2层");

  Click("ChallengeButton");
  RefuseVersion();
  Wait(1s);
  EXPECT_THAT(TextAt("LogText"), HasSubstr("客户端版本过低，请更新游戏\n开始挑战"));

  Click("ChallengeButton");
  // The next day takes the tower from layer 3 back to 1. A single challenge still goes on to its
  // battle after the refresh, unlike an automatic one.
  AnswerTime(kNow + kSecondsPerDay);
  Wait(1s);
  EXPECT_THAT(results, ElementsAre("击败 起源之地1层", "击败 起源之地2层", "秘境已刷新", "击败 起源之地1层"));
}

TEST_F(SecretRealmScreen, ANewDayResetsOnlyThisTowerAndEndsTheAutomaticChallenge) {
  state.originLand.SetCurrentLayer(7);
  Open(JiukuiXianxu);
  Click("AutoChallengeButton");
  // Each automatic battle sends its own request, so every one needs an answer before its second
  // can pass.
  for (int battle = 0; battle < 2; ++battle) {
    AnswerTime();
    Wait(1s);
  }
  EXPECT_EQ(TextAt("LayerText"), "九傀仙墟3层");
  bool asksForASave = false;
  // Overwritten by each result, so it ends up holding what the refresh reported.
  const Subscription saver =
      panel.originLandActionCompleted.Subscribe([&](const auto& result) { asksForASave = result.stateChanged; });
  AnswerTime(kNow + kSecondsPerDay);
  Wait(10s);
  EXPECT_EQ(results.back(), "秘境已刷新");
  EXPECT_TRUE(asksForASave);
  EXPECT_EQ(TextAt("LayerText"), "九傀仙墟1层");
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
  EXPECT_EQ(state.originLand.CurrentLayer(), 7);
}

TEST_F(SecretRealmScreen, TheTopOfATowerEndsTheDay) {
  state.originLand.SetCurrentLayer(kOriginLandMaxLayer);
  Open(OriginLand);
  Click("AutoChallengeButton");
  AnswerTime();
  Wait(10s);
  // After the top layer the automatic challenge stops without asking for another battle. A click
  // by hand still asks first, since the answer could bring a new day.
  EXPECT_THAT(http.Pending(), IsEmpty());
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
  EXPECT_EQ(TextAt("EnemyLifeText"), "生命 0/0");
  Click("ChallengeButton");
  AnswerTime();
  EXPECT_THAT(results, ElementsAre("击败 起源之地100层", "今日已通关"));
}

TEST_F(SecretRealmScreen, BindingTheSameModeKeepsTheBattleAndAnotherAbandonsIt) {
  for (const SecretRealmBattleMode mode : {OriginLand, JiukuiXianxu}) {
    Open(mode);
    Click("ChallengeButton");
    AnswerTime();
    Open(mode);
    // For the second mode the log begins with the placeholder, yet the battle goes on in both
    // cases: their victories are the two results counted at the end.
    EXPECT_THAT(TextAt("LogText"), StartsWith(mode == OriginLand ? "开始挑战" : "暂无战斗日志"));
    Wait(1s);
  }
  Click("ChallengeButton");
  Open(CultivationSanctum);
  // The open request is dropped with the mode it belonged to, so a late answer cannot start a
  // battle in the new one.
  EXPECT_THAT(http.Pending(), IsEmpty());
  Click("AutoChallengeButton");
  Open(PhantomForest);
  Wait(10s);
  EXPECT_THAT(results, SizeIs(2));
  EXPECT_EQ(TextAt("LogText"), "暂无战斗日志");
}

TEST_F(SecretRealmScreen, TheSanctumChainsBattlesWithoutAskingTheServer) {
  // The card counts by the server time that the shell estimates, which stands still here.
  state.boost.SetCultivationBoost(10, kNow + kSecondsPerHour);
  Open(CultivationSanctum);
  EXPECT_EQ(TextAt("CultivationBoostText"), "修为加成：10倍  剩余 01:00:00");
  const std::int64_t before = state.cultivation;
  Click("AutoChallengeButton");
  Wait(3s);
  EXPECT_THAT(results, SizeIs(3));
  // Each victory is worth 5000 times the card's 10, and three seconds hold three battles.
  EXPECT_EQ(state.cultivation, before + 3 * 50'000);
  EXPECT_THAT(Get<Label>("LogText").Text(), HasSubstr("\n<color=#FFD54A>获得 修为 5万</color>（10倍）\n"));
  EXPECT_THAT(http.Requests(), IsEmpty());
}

TEST_F(SecretRealmScreen, TheForestChargesTheRealTimeOfItsBattlesUntilNoneIsLeft) {
  Open(PhantomForest);
  // Waiting without a battle costs nothing: of the 30:00 only the two seconds fought below are
  // missing.
  Wait(100s);
  Click("AutoChallengeButton");
  Wait(2s);
  EXPECT_EQ(TextAt("CultivationBoostText"), "禁地剩余 29:58");
  // As when the application was in the background.
  clock.Advance(300s);
  Wait();
  EXPECT_EQ(TextAt("CultivationBoostText"), "禁地剩余 24:58");
  EXPECT_EQ(forestSaves, 3);

  results.clear();
  // Leaves one second. The next tick uses it up and ends the challenge before its round is fought,
  // so no victory is recorded.
  state.phantomForest.usedSecondsToday = kPhantomForestDailyLimitSeconds - 1;
  Wait(10s);
  EXPECT_THAT(results, ElementsAre("今日禁地时间已用完"));
  EXPECT_EQ(forestSaves, 4);
  EXPECT_FALSE(IsInteractable("ChallengeButton"));
  EXPECT_FALSE(IsInteractable("AutoChallengeButton"));
}

TEST_F(SecretRealmScreen, TheForestNeedsTheServersDayAndStartsAfreshOnTheNext) {
  state.phantomForest.usedSecondsToday = 600;
  // Without a server time the start is refused in the status line only, and nothing is recorded.
  serverTime = 0;
  Open(PhantomForest);
  Click("AutoChallengeButton");
  EXPECT_EQ(TextAt("StatusText"), "无法获取服务器时间");
  EXPECT_EQ(TextAt("AutoChallengeButton"), "自动挑战");
  EXPECT_THAT(results, IsEmpty());

  serverTime = kNow + kSecondsPerDay;
  Click("ChallengeButton");
  EXPECT_THAT(TextAt("LogText"), StartsWith("禁地已刷新\n开始挑战"));
  EXPECT_EQ(forestSaves, 1);
  // The time is lost during the battle. The round is not fought and its second is not charged, so
  // the full 30:00 remain after the refresh.
  serverTime = 0;
  Wait(1s);
  EXPECT_THAT(results, ElementsAre("无法获取服务器时间"));
  EXPECT_THAT(TextAt("LayerText"), EndsWith("30:00"));
}

TEST_F(SecretRealmScreen, ClosingTheScreenWhileTheForestsTimeIsSavedFightsNoRound) {
  Open(PhantomForest);
  const std::int64_t before = state.cultivation;
  // The event is raised in the middle of a tick, before the round. The panel has to check again
  // afterwards whether the battle still exists, or it would fight for a closed screen.
  const Subscription closer = panel.phantomForestTimeConsumed.Subscribe([this] { panel.Hide(); });
  Click("AutoChallengeButton");
  Wait(10s);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(state.cultivation, before);
}

TEST_F(SecretRealmScreen, WorksUnboundAndWithoutParts) {
  panel.Show();
  EXPECT_EQ(TextAt("StatusText"), "境界配置缺失");
  Click("AutoChallengeButton");
  EXPECT_THAT(results, ElementsAre("境界配置缺失"));

  auto& bare = root.AddChild("Bare").Add<OriginLandBattlePanel>(OriginLandBattlePanel::Parts{}, random);
  for (const auto mode : {OriginLand, JiukuiXianxu, CultivationSanctum, PhantomForest}) {
    // An empty time function is passed as well, so binding alone must not call it.
    bare.Bind(mode, state, tables, timeClient, {});
  }
  EXPECT_THAT(bare.Object().Children(), IsEmpty());
}

TEST_F(SecretRealmScreen, NoLabelIsClipped) {
  tables = ShippedTables();
  // The towers would otherwise wait for an answer; a failed request lets their battles start.
  answerRequests = [this] {
    if (!http.Pending().empty()) http.Fail();
  };
  for (const auto mode : {OriginLand, JiukuiXianxu, CultivationSanctum, PhantomForest}) {
    state = NewPlayer();
    Open(mode);
    ExpectNothingClipped(Concat("realm_battle_new_", static_cast<int>(mode)));
    // Replaces the player in place. The bound panel works on this same object, so it fights on
    // without a new Bind.
    state = LatePlayer();
    Click("AutoChallengeButton");
    Wait(12s);
    ExpectNothingClipped(Concat("realm_battle_late_", static_cast<int>(mode)));
  }
}

}  // namespace
}  // namespace Halvenor
