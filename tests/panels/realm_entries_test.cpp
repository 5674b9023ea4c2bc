#include "panels/forbidden_land_panel.h"
#include "scene/secret_realm_window.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using SecretRealmWindow = WindowFixture;

TEST_F(SecretRealmWindow, EachCardAsksForItsRealm) {
  SecretRealmPanel& panel = BuildSecretRealmPanel(root);
  Subscriptions listeners;
  listeners += panel.originLandRequested.Subscribe([this] { results.emplace_back("origin"); });
  listeners += panel.jiukuiXianxuRequested.Subscribe([this] { results.emplace_back("jiukui"); });
  listeners += panel.cultivationSanctumRequested.Subscribe([this] { results.emplace_back("sanctum"); });
  panel.Show();
  panel.SetStatus("需要准帝荒古境");
  ExpectNothingClipped("secret_realm");
  Click("CloseButton");
  panel.Show();
  EXPECT_EQ(TextAt("StatusText"), "");
  for (const char* card : {"CultivationSanctumButton", "OriginLandButton", "JiukuiXianxuButton"}) Click(card);
  EXPECT_THAT(results, ElementsAre("sanctum", "origin", "jiukui"));
}

TEST_F(SecretRealmWindow, BuildsOnlyTheCardsThatTheSceneLacks) {
  EXPECT_THAT(root.AddChild("Empty").Add<SecretRealmPanel>(SecretRealmPanel::Parts{}).Object().Children(), SizeIs(0));

  SceneObject& bare = root.AddChild("Bare", Stretched());
  SceneObject& paper = bare.AddChild("Panel", Stretched());
  RuntimeUi::CreateButton(paper, "JiukuiXianxuButton", "自制", 30, {});
  bare.Add<SecretRealmPanel>(SecretRealmPanel::Parts{}).Show();
  EXPECT_THAT(paper.Children(), SizeIs(2));
  EXPECT_EQ(TextAt("JiukuiXianxuButton"), "自制");
  EXPECT_EQ(BoundsOf("JiukuiXianxuButton"), (Rect{40, 300, 920, 170}));
  EXPECT_EQ(BoundsOf("CultivationSanctumButton"), (Rect{40, 510, 920, 170}));
}

class ForbiddenLandWindow : public WindowFixture {
 protected:
  void Open() {
    panel.Bind(state, ShippedTables().realms);
    panel.Show();
  }

  ForbiddenLandPanel& panel = ForbiddenLandPanel::CreateDefault(root);
  int requests = 0;
  Subscription listener = panel.phantomForestRequested.Subscribe([this] { ++requests; });
};

TEST_F(ForbiddenLandWindow, TheCardNeedsTheServersTimeAndSomeOfTheDays) {
  state = LatePlayer();
  state.phantomForest.usedSecondsToday = 61;
  Open();
  Click("PhantomForestButton");
  EXPECT_EQ(requests, 0);
  panel.SetServerTimeReady(true);
  Click("PhantomForestButton");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(TextAt("RemainingText"), "剩余 28:59");
  ExpectNothingClipped("forbidden_land_late");

  state.phantomForest.usedSecondsToday = kPhantomForestDailyLimitSeconds;
  panel.Refresh();
  EXPECT_FALSE(IsInteractable("PhantomForestButton"));
  EXPECT_EQ(TextAt("StatusText"), "今日禁地时间已用完");
}

TEST_F(ForbiddenLandWindow, ARefusalNeverOverwritesTheStatus) {
  Open();
  EXPECT_EQ(TextAt("StatusText"), "");
  panel.SetStatus("正在获取服务器时间");
  panel.SetServerTimeReady(true);
  EXPECT_EQ(TextAt("StatusText"), "正在获取服务器时间");
  panel.SetStatus("");
  panel.Refresh();
  EXPECT_EQ(TextAt("StatusText"), "需要元丹化罡境");
  ExpectNothingClipped("forbidden_land_new");
}

TEST_F(ForbiddenLandWindow, WorksUnboundAndWithoutParts) {
  panel.Show();
  panel.SetServerTimeReady(true);
  EXPECT_EQ(TextAt("RemainingText"), "剩余 00:00");
  EXPECT_EQ(TextAt("StatusText"), "境界配置缺失");

  auto& bare = root.AddChild("Bare").Add<ForbiddenLandPanel>(ForbiddenLandPanel::Parts{});
  bare.Bind(state, ShippedTables().realms);
  bare.SetServerTimeReady(true);
}

}  // namespace
}  // namespace Halvenor
