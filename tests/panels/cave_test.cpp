/*
 * Checks the cave panel, whose rewards grow with the time since the last claim, against a time
 * server played by the test. Opening the panel and claiming each send a time request, which the
 * test then answers, fails or refuses. Messages of finished actions collect in results, while the
 * texts on screen are read directly.
 */
#include "scene/cave_window.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view kStatus = "CavePanel/Panel/StatusText";

class CaveWindow : public WindowFixture {
 protected:
  // Ten minutes are due at kNow, so the preview shows ten times the rates per minute, such as 12万
  // from 1.2万.
  CaveWindow() { state.cave.lastClaimUnixSeconds = kNow - 10 * kSecondsPerMinute; }

  void Open() {
    panel.Bind(state, timeClient);
    panel.Show();
  }

  CavePanel& panel = BuildCavePanel(root, random);
  Subscription listener = Record(panel.caveActionCompleted);
};

TEST_F(CaveWindow, PreviewsByTheDevicesClockUntilTheServerGivesItsOwn) {
  Open();
  EXPECT_EQ(TextAt("BaseRewardText"), "精灵控制时间流速\n修为+1.2万\n装备材料+5万\n修炼点+10");
  EXPECT_EQ(TextAt("PreviewText"), "可领取 10 分钟\n修为 12万\n装备材料 50万\n修炼点 100 / 每本 10");
  AnswerTime(kNow - 5 * kSecondsPerMinute);
  EXPECT_THAT(TextAt("PreviewText"), StartsWith("可领取 5 分钟"));
  Wait(60s);
  // The time learned from the server outlives the reopening: 5 minutes plus the 60 seconds waited
  // make 6, where the device's clock would give 11.
  Open();
  RefuseVersion();
  EXPECT_THAT(TextAt("PreviewText"), StartsWith("可领取 6 分钟"));
  EXPECT_EQ(TextAt(kStatus), "客户端版本过低，请更新游戏");
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(CaveWindow, ClaimsOnceAtTheServersTimeAndKeepsTheDetailThroughARefusal) {
  Open();
  AnswerTime();
  Click("ClaimButton");
  Click("ClaimButton");
  EXPECT_THAT(http.Pending(), SizeIs(1));
  // The claim pays by the time in its own answer: 10 minutes before kNow and 10 after make 20, and
  // 20 x 1.2万 = 24万. A further claim at that same time finds nothing due.
  AnswerTime(kNow + 10 * kSecondsPerMinute);
  EXPECT_THAT(TextAt("PreviewText"), StartsWith("可领取 0 分钟"));
  Click("ClaimButton");
  AnswerTime(kNow + 10 * kSecondsPerMinute);
  EXPECT_THAT(results, ElementsAre("领取成功", "暂无收益"));
  EXPECT_EQ(TextAt(kStatus), "暂无收益");
  EXPECT_THAT(TextAt("ResultText"), StartsWith("获得修为 24万\n"));
}

TEST_F(CaveWindow, AClaimWithoutTheServersTimePaysNothing) {
  const PlayerState before = state;
  Open();
  AnswerTime();
  Click("ClaimButton");
  FailRequest();
  Click("ClaimButton");
  RefuseVersion();
  Click("ClaimButton");
  // Closing drops the claim still in flight, so it adds no third message and cannot change the
  // state.
  Click("CavePanel/Panel/CloseButton");
  EXPECT_THAT(http.Pending(), IsEmpty());
  EXPECT_THAT(results, ElementsAre("境界不足", "客户端版本过低，请更新游戏"));
  EXPECT_TRUE(state == before);

  Open();
  Click("ClaimButton");
  // One request is for the preview and one for the claim, so the dropped claim does not block a
  // new one.
  EXPECT_THAT(http.Pending(), SizeIs(2));
}

TEST_F(CaveWindow, RerollsTheSpiritUntilItIsPerfect) {
  GiveTool(state, kCaveSpiritItemId);
  Open();
  Click("SpiritButton");
  EXPECT_EQ(TextAt("CostText"), "消耗 精灵 x1    拥有 1");
  Click("RerollButton");
  // The new rate is random, so the expected texts are built from the state after the reroll.
  const std::string rate = Concat(state.cave.spiritRate, '%');
  EXPECT_EQ(TextAt("SpiritRateText"), rate);
  EXPECT_EQ(TextAt("RateText"), "当前精灵 " + rate);
  Click("RerollButton");
  EXPECT_TRUE(Shows("操作太快，请稍后"));
  ClickLater("RerollButton");
  EXPECT_THAT(results, ElementsAre("精灵 " + rate, "精灵不足"));

  state.cave.spiritRate = kPerfectRate;
  // The rate was changed behind the panel's back, so it has to be told to redraw.
  panel.Refresh();
  EXPECT_TRUE(Shows("精灵已锁定"));
  EXPECT_FALSE(IsInteractable("RerollButton"));
}

TEST_F(CaveWindow, WorksUnboundAndWithoutParts) {
  panel.Show();
  EXPECT_THAT(TextAt("PreviewText"), StartsWith("可领取 0 分钟"));
  Click("ClaimButton");
  Click("SpiritButton");
  Click("RerollButton");
  EXPECT_THAT(results, ElementsAre("境界不足", "数据异常"));

  auto& bare = root.AddChild("Bare").Add<CavePanel>(CavePanel::Parts{}, random);
  bare.Bind(state, timeClient);
  bare.Show();
  AnswerTime();
  bare.Hide();
}

TEST_F(CaveWindow, NoLabelIsClipped) {
  for (const bool late : {false, true}) {
    const std::string_view player = late ? "late" : "new";
    state = late ? LatePlayer() : NewPlayer();
    Open();
    AnswerTime();
    ExpectNothingClipped(Concat("cave_", player));
    Click("ClaimButton");
    AnswerTime();
    ExpectNothingClipped(Concat("cave_claimed_", player));
    Click("SpiritButton");
    ClickLater("RerollButton");
    ExpectNothingClipped(Concat("cave_spirit_", player));
  }
}

}  // namespace
}  // namespace Halvenor
