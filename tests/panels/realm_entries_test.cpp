/*
 * Clicks through the secret realm and forbidden land windows and checks which requests come out,
 * which texts show and where the cards sit. The forbidden land suite runs once for each builder in
 * the instantiation at the end, so a panel taken from the scene and one that builds itself must
 * behave alike. Widgets are looked up by object name or path, which makes those names part of what
 * is tested. Tests change the fixture's state directly and then call Bind or Refresh before they
 * read the texts again.
 */
#include "scene/forbidden_land_window.h"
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
  // The status set before closing must not survive into the next opening.
  panel.Show();
  EXPECT_EQ(TextAt("StatusText"), "");
  // The click order differs from the subscription order, so the results show that each button
  // raises its own event.
  for (const char* card : {"CultivationSanctumButton", "OriginLandButton", "JiukuiXianxuButton"}) Click(card);
  EXPECT_THAT(results, ElementsAre("sanctum", "origin", "jiukui"));
}

TEST_F(SecretRealmWindow, BuildsOnlyTheCardsThatTheSceneLacks) {
  // With no parts and no child named Panel there is nothing to build the cards on, so the object
  // stays without children.
  EXPECT_THAT(root.AddChild("Empty").Add<SecretRealmPanel>(SecretRealmPanel::Parts{}).Object().Children(), SizeIs(0));

  SceneObject& bare = root.AddChild("Bare", Stretched());
  SceneObject& paper = bare.AddChild("Panel", Stretched());
  // A card that is already there under the expected name is kept: the panel adds just the other
  // one, which makes two children, and the text 自制 survives. The kept card must still end up at
  // the layout's rectangle.
  RuntimeUi::CreateButton(paper, "JiukuiXianxuButton", "自制", 30, {});
  bare.Add<SecretRealmPanel>(SecretRealmPanel::Parts{}).Show();
  EXPECT_THAT(paper.Children(), SizeIs(2));
  EXPECT_EQ(TextAt("JiukuiXianxuButton"), "自制");
  EXPECT_EQ(BoundsOf("JiukuiXianxuButton"), (Rect{40, 300, 920, 170}));
  EXPECT_EQ(BoundsOf("CultivationSanctumButton"), (Rect{40, 510, 920, 170}));
}

struct ForbiddenLandBuilder {
  std::string_view name;
  ForbiddenLandPanel& (*build)(SceneObject&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ForbiddenLandBuilder& builder, std::ostream* stream) { *stream << builder.name; }

/// Tested as the scene authors it and as it builds itself for a scene that lacks it.
class ForbiddenLandWindow : public WindowFixture, public testing::WithParamInterface<ForbiddenLandBuilder> {
 protected:
  void Open() {
    panel.Bind(state, ShippedTables().realms);
    panel.Show();
  }

  std::string ShotName(std::string_view player) const {
    return Concat("forbidden_land_", GetParam().name, '_', player);
  }

  // Members are initialised in this order: the listener needs the panel, and its callback counts
  // into requests.
  ForbiddenLandPanel& panel = GetParam().build(root);
  int requests = 0;
  Subscription listener = panel.phantomForestRequested.Subscribe([this] { ++requests; });
};

TEST_P(ForbiddenLandWindow, TheCardNeedsTheServersTimeAndSomeOfTheDays) {
  state = LatePlayer();
  // 61 seconds gone from 30 minutes leave 1800 - 61 = 1739 seconds, shown as 28:59.
  state.phantomForest.usedSecondsToday = 61;
  Open();
  Click("PhantomForestButton");
  EXPECT_EQ(requests, 0);
  panel.SetServerTimeReady(true);
  Click("PhantomForestButton");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(TextAt("RemainingText"), "剩余 28:59");
  ExpectNothingClipped(ShotName("late"));

  state.phantomForest.usedSecondsToday = kPhantomForestDailyLimitSeconds;
  panel.Refresh();
  EXPECT_FALSE(IsInteractable("PhantomForestButton"));
  EXPECT_EQ(TextAt("StatusText"), "今日禁地时间已用完");
}

TEST_P(ForbiddenLandWindow, ARefusalNeverOverwritesTheStatus) {
  Open();
  EXPECT_EQ(TextAt("StatusText"), "");
  // The status is set first, because readiness lets the panel judge the realm and show a refusal.
  // The refusal may appear only once the status is empty again.
  panel.SetStatus("正在获取服务器时间");
  panel.SetServerTimeReady(true);
  EXPECT_EQ(TextAt("StatusText"), "正在获取服务器时间");
  panel.SetStatus("");
  panel.Refresh();
  EXPECT_EQ(TextAt("StatusText"), "需要元丹化罡境");
  ExpectNothingClipped(ShotName("new"));
}

TEST_P(ForbiddenLandWindow, WorksUnboundAndWithoutParts) {
  panel.Show();
  panel.SetServerTimeReady(true);
  EXPECT_EQ(TextAt("RemainingText"), "剩余 00:00");
  EXPECT_EQ(TextAt("StatusText"), "境界配置缺失");

  // Without any widgets the calls have nothing to show; the test passes if they return normally.
  auto& bare = root.AddChild("Bare").Add<ForbiddenLandPanel>(ForbiddenLandPanel::Parts{});
  bare.Bind(state, ShippedTables().realms);
  bare.SetServerTimeReady(true);
}

using SelfBuiltWindow = WindowFixture;

TEST_F(SelfBuiltWindow, ForbiddenLandKeepsItsLayout) {
  ForbiddenLandPanel::CreateDefault(root);
  // The first entry names std::pair so that the list's type can be deduced; the others follow it.
  // These bounds are not relative to a parent: the card lies at (40, 90) in a panel at (40, 170),
  // which gives (80, 260).
  for (const auto& [path, bounds] : {std::pair{"ForbiddenLandPanel/Panel", Rect{40, 170, 1000, 1540}},
                                     {"ForbiddenLandPanel/Panel/PhantomForestButton", {80, 260, 920, 170}},
                                     {"PhantomForestButton/RemainingText", {420, 388, 520, 38}},
                                     {"ForbiddenLandPanel/Panel/StatusText", {110, 1620, 860, 60}}}) {
    EXPECT_EQ(BoundsOf(path), bounds) << path;
  }
}

// The last argument turns the parameter's name into the test's suffix, so names must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Built, ForbiddenLandWindow,
                         testing::Values(ForbiddenLandBuilder{"scene", &BuildForbiddenLandPanel},
                                         ForbiddenLandBuilder{"default", &ForbiddenLandPanel::CreateDefault}),
                         [](const auto& built) { return std::string(built.param.name); });

}  // namespace
}  // namespace Halvenor
