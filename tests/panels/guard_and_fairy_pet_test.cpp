/*
 * Tests the guard window and the fairy pet window, each through two builders: the authored scene
 * layout and the panel's own default layout. A builder is the test parameter, and the fixture
 * calls it while it is being constructed, so each test body runs once per layout. The fixtures
 * also record the messages that the panel announces, which lets a test check both the labels and
 * the order of results. A separate unparameterised test pins the positions and first texts of the
 * default layouts.
 */
#include "scene/fairy_pet_window.h"
#include "scene/guard_window.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

void Give(PlayerState& state, const std::vector<MaterialAmount>& materials) {
  for (const auto& [material, amount] : materials) state.inventory.TryAddMaterial(material, amount);
}

/// The text of the first label under `path`, with its colour tags.
std::string TaggedTextAt(UiRig& rig, std::string_view path) {
  // Reads the label itself, because the tags are what tells an affordable cost (green) from a
  // missing one (red).
  return rig.driver.Find(path).GetInChildren<Label>()->Text();
}

/// Each window is tested as the scene authors it and as it builds itself for a scene that lacks it.
template <typename Build>
struct Builder {
  std::string_view name;
  Build build;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter. Without it a
// failure would show the raw bytes of the struct.
template <typename Build>
void PrintTo(const Builder<Build>& builder, std::ostream* stream) {
  *stream << builder.name;
}

template <typename Param>
std::string BuilderName(const testing::TestParamInfo<Param>& info) {
  // Becomes the last part of the test's name, so a builder's name must be unique in its suite and
  // hold just letters, digits and underscores.
  return std::string(info.param.name);
}

using GuardBuilder = Builder<GuardPanel& (*)(SceneObject&, Random&)>;

// WithParamInterface is added beside WindowFixture because that fixture is also used without a
// parameter, by SelfBuiltWindows.
class GuardWindow : public WindowFixture, public testing::WithParamInterface<GuardBuilder> {
 protected:
  void Open() {
    panel.Bind(state);
    panel.Show();
  }

  // Includes the builder's name, so the runs for the two layouts don't share a shot name.
  std::string ShotName(std::string_view player) const { return Concat("guard_", GetParam().name, '_', player); }

  // GetParam works in a member initialiser because GoogleTest sets the parameter before it
  // constructs the fixture.
  GuardPanel& panel = GetParam().build(root, random);
  // Kept as a member so that the subscription lasts for the whole test. It follows `panel`, since
  // members are initialised in the order of their declaration.
  Subscription listener = Record(panel.guardChanged);
};

INSTANTIATE_TEST_SUITE_P(Built, GuardWindow,
                         testing::Values(GuardBuilder{"scene", &BuildGuardPanel},
                                         GuardBuilder{"default", &GuardPanel::CreateDefault}),
                         BuilderName<GuardBuilder>);

TEST_P(GuardWindow, RollsAGuardWhoseFullAttributesMustBeUnlockedBeforeTheNext) {
  // Exactly one roll can be paid for, so a later roll must fail for lack of crystals. With the
  // count at 49, the click below makes the 50th roll, which comes out full and locked.
  state.crystals = GuardService::kRerollCrystalCost;
  state.guard.rerollCount = 49;
  Open();
  EXPECT_EQ(TextAt("NameText"), "暂无护卫");
  EXPECT_EQ(TextAt("RerollButton"), "消耗晶石 500万\n刷新");
  EXPECT_FALSE(IsInteractable("UpgradeButton"));
  EXPECT_FALSE(IsInteractable("UnlockButton"));

  Click("RerollButton");
  EXPECT_EQ(TextAt("NameText"), "一品·青芽");
  EXPECT_THAT(TextAt("AttributeScroll"), HasSubstr("生命 +30万"));
  EXPECT_THAT(TextAt("RerollInfoText"), StartsWith("刷新次数 50\n状态 已锁定"));
  // Follows the roll at once and is refused for haste. That refusal shows in the status line but
  // isn't announced, so it is absent from `results` below.
  Click("UnlockButton");
  EXPECT_EQ(TextAt("StatusText"), "操作太快，请稍后");
  // The crystals are already spent at the first of these clicks, yet the answer is about the lock:
  // the lock is checked before the price. Once unlocked, the same button reports the missing
  // crystals.
  for (const char* button : {"RerollButton", "UnlockButton", "RerollButton"}) ClickLater(button);
  EXPECT_THAT(results, ElementsAre(StartsWith("刷新成功"), "满词条已锁定，请先解锁", "解锁成功", "晶石不足，刷新失败"));
  EXPECT_FALSE(IsInteractable("UnlockButton"));

  // A refresh keeps the last message, while closing and opening the window again clears it.
  panel.Refresh();
  EXPECT_EQ(TextAt("StatusText"), "晶石不足，刷新失败");
  Click("CloseButton");
  Open();
  EXPECT_EQ(TextAt("StatusText"), "");
}

TEST_P(GuardWindow, LevelsForMaterialsUpToTheLastLevel) {
  // Upgrading needs a guard, as the button is disabled without one.
  state.guard.SetGuardRoll(1, std::array{GuardAttributeType::Life}, false);
  // Pays for exactly the step from level 0 to 1, so the first upgrade succeeds and the second
  // fails.
  Give(state, GuardService::GetUpgradeCost(0));
  Open();
  EXPECT_THAT(TaggedTextAt(*this, "CostScroll"), HasSubstr("\n<color=#159235FF>圣魂帝液 100/100</color>"));
  Click("UpgradeButton");
  // Waits first, because a click right after another can be refused for haste before the materials
  // are looked at.
  ClickLater("UpgradeButton");
  EXPECT_THAT(results, ElementsAre("升级成功", "材料不足，升级失败"));
  EXPECT_EQ(TextAt("LevelText"), "等级 1");
  EXPECT_THAT(TaggedTextAt(*this, "CostScroll"), StartsWith("材料消耗\n<color=#D62222FF>淬体灵液 0/18</color>\n"));
  state.guard.level = GuardState::kMaxLevel;
  panel.Refresh();
  EXPECT_EQ(TextAt("CostScroll"), "材料消耗\n已满级");
  EXPECT_FALSE(IsInteractable("UpgradeButton"));
}

TEST_P(GuardWindow, WorksUnboundAndCompletesALayoutThatLacksParts) {
  panel.Show();
  EXPECT_EQ(TextAt("AttributeScroll"), "请先刷新护卫");
  EXPECT_FALSE(IsInteractable("RerollButton"));

  // There is nothing to read back here: the test passes if binding a panel with no parts at all
  // returns normally.
  root.AddChild("Empty").Add<GuardPanel>(GuardPanel::Parts{}, random).Bind(state);
  SceneObject& older = root.AddChild("Older", Stretched());
  SceneObject& paper = older.AddChild("Panel", Stretched());
  // The one part that this layout supplies. The panel must find the place for the missing parts
  // through it, and creates them under the same parent.
  const GuardPanel::Parts parts{.rerollButton = &RuntimeUi::CreateButton(paper, "Roll", "", 30, {})};
  older.Add<GuardPanel>(parts, random).Bind(state);
  // The supplied button is moved as well. These are the default layout's offsets: there the panel
  // starts at (60, 30) and UnlockButton at (560, 1118), which is (500, 1088) inside the panel.
  EXPECT_EQ(BoundsOf("Roll"), (Rect{180, 1088, 280, 126}));
  EXPECT_EQ(BoundsOf("Older/Panel/UnlockButton"), (Rect{500, 1088, 280, 126}));
  EXPECT_THAT(TextAt("Older/Panel/RerollInfoText"), StartsWith("刷新次数 0"));
}

TEST_P(GuardWindow, NoLabelIsClipped) {
  Open();
  ExpectNothingClipped(ShotName("new"));
  // Overwrites the object that the panel is already bound to, so no new Bind is needed. The click
  // then makes the window show the new player.
  state = LatePlayer();
  Click("RerollButton");
  ExpectNothingClipped(ShotName("late"));
}

/// For a scene that lacks them, the windows build themselves in a layout of their own.
using SelfBuiltWindows = WindowFixture;

TEST_F(SelfBuiltWindows, GuardAndFairyPetKeepTheirLayout) {
  // Both panels share one root and both have a CostScroll, so the paths below start with the name
  // of the panel.
  GuardPanel::CreateDefault(root, random);
  FairyPetPanel::CreateDefault(root);
  // Only the first element names its type. The list's element type is deduced from it, and the
  // other braces convert to that type.
  for (const auto& [path, bounds] : {std::pair{"GuardPanel/Panel", Rect{60, 30, 960, 1860}},
                                     {"GuardPanel/Panel/UnlockButton", {560, 1118, 280, 126}},
                                     {"GuardPanel/Panel/CostScroll", {147, 1355, 786, 450}},
                                     {"GuardPanel/Panel/UpgradeButton", {428, 1808, 225, 78}},
                                     {"FairyPetPanel/Panel", {90, 210, 900, 1500}},
                                     {"FairyPetPanel/Panel/CostScroll", {160, 1060, 760, 350}},
                                     {"FairyPetPanel/Panel/AdvanceButton", {585, 1540, 150, 78}}}) {
    EXPECT_EQ(BoundsOf(path), bounds) << path;
  }
  // What they say before they are first bound.
  for (const auto& [path, text] : {std::pair{"GuardPanel/Panel/NameText", "暂无护卫"},
                                   {"GuardPanel/Panel/LevelText", "等级 0"},
                                   {"GuardPanel/Panel/RerollButton", "消耗晶石 500万\n刷新"},
                                   {"GuardPanel/Panel/UnlockButton", "解锁"},
                                   {"FairyPetPanel/Panel/StageText", "一阶：兽纹"},
                                   {"FairyPetPanel/Panel/ProgressText", "0/100"},
                                   {"FairyPetPanel/Panel/BonusText", "地图修为+0%"},
                                   {"FairyPetPanel/Panel/CostScroll", "消耗材料"}}) {
    EXPECT_EQ(TextAt(path), text) << path;
  }
}

using FairyPetBuilder = Builder<FairyPetPanel& (*)(SceneObject&)>;

class FairyPetWindow : public WindowFixture, public testing::WithParamInterface<FairyPetBuilder> {
 protected:
  void Open() {
    panel.Bind(state);
    panel.Show();
  }

  std::string ShotName(std::string_view player) const { return Concat("fairy_pet_", GetParam().name, '_', player); }

  FairyPetPanel& panel = GetParam().build(root);
  // Feeds `results`, as in GuardWindow.
  Subscription listener = Record(panel.fairyPetChanged);
};

INSTANTIATE_TEST_SUITE_P(Built, FairyPetWindow,
                         testing::Values(FairyPetBuilder{"scene", &BuildFairyPetPanel},
                                         FairyPetBuilder{"default", &FairyPetPanel::CreateDefault}),
                         BuilderName<FairyPetBuilder>);

TEST_P(FairyPetWindow, LevelsToAHundredAndThenAdvancesWithNoPauseBetweenClicks) {
  // One level below the top of a stage, with materials for exactly one upgrade.
  state.fairyPet.level = 99;
  Give(state, FairyPetService::GetUpgradeCost(state));
  Open();
  EXPECT_THAT(TaggedTextAt(*this, "CostScroll"),
              StartsWith("消耗材料\n<color=#159235FF>兽魂草×1025（拥有 1025）</color>\n"));
  EXPECT_FALSE(IsInteractable("AdvanceButton"));
  Click("UpgradeButton");
  EXPECT_EQ(TextAt("ProgressText"), "100/100");
  EXPECT_EQ(TextAt("BonusText"), "地图修为+500%");
  EXPECT_FALSE(IsInteractable("UpgradeButton"));
  // Plain clicks in a row: unlike the guard window, this one asks for no pause. The advance sets
  // the progress back to 0/100, which enables UpgradeButton again, so the third click gets through
  // and is refused for lack of materials.
  Click("AdvanceButton");
  Click("UpgradeButton");
  EXPECT_THAT(results, ElementsAre("升级成功", "升阶成功", "材料不足"));
  EXPECT_EQ(TextAt("StageText"), "二阶：烈血");
  EXPECT_EQ(TextAt("ProgressText"), "0/100");
  EXPECT_EQ(TextAt("StatusText"), "材料不足");
  EXPECT_THAT(TaggedTextAt(*this, "CostScroll"), HasSubstr("\n<color=#D62222FF>鸿蒙魂×1042（拥有 0）</color>"));

  // At the last stage and level neither button has anything left to do. The refresh also empties
  // the status line here, where the guard window's refresh kept its message.
  state.fairyPet = {.stage = FairyPetState::kMaxStage, .level = FairyPetState::kMaxLevel};
  panel.Refresh();
  EXPECT_EQ(TextAt("StatusText"), "");
  EXPECT_FALSE(IsInteractable("UpgradeButton"));
  EXPECT_FALSE(IsInteractable("AdvanceButton"));
}

TEST_P(FairyPetWindow, WorksUnboundAndWithoutParts) {
  panel.Show();
  EXPECT_EQ(TextAt("StageText"), "一阶：兽纹");
  EXPECT_FALSE(IsInteractable("UpgradeButton"));
  EXPECT_FALSE(IsInteractable("AdvanceButton"));
  // As with the guard, binding without parts just has to return normally.
  root.AddChild("Bare").Add<FairyPetPanel>(FairyPetPanel::Parts{}).Bind(state);
}

TEST_P(FairyPetWindow, NoLabelIsClipped) {
  Open();
  // Has the labels measured after an upgrade attempt, not merely as the window opens.
  Click("UpgradeButton");
  ExpectNothingClipped(ShotName("new"));
  state = LatePlayer();
  panel.Refresh();
  ExpectNothingClipped(ShotName("late"));
}

}  // namespace
}  // namespace Halvenor
