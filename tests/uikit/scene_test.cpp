/*
 * Checks how scene objects are placed, enabled, copied, destroyed, hit and redrawn, with a fresh
 * fixture for each test. Input arrives through the driver or goes straight to the scene, and
 * routines run on the manual clock, so the seconds below pass without real waiting. Two small
 * components record what reaches them: one counts clicks and ticks, the other writes its enable
 * and disable events to a list that the test owns. The tests then compare those records with the
 * order or number they expect.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "support/ui_fixture.h"
#include "uikit/click_throttle.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using testing::ElementsAre;

/// A window in miniature: it counts clicks on a button, and seconds.
struct Counter : Component {
  Counter(SceneObject& object, Button* source) : Component(object), button(source) {}

  // Runs again at each enabling, so whatever it binds must have ended at the disabling before;
  // otherwise one click would count twice.
  void OnEnable() override {
    OnClick(button, [this] { ++clicks; });
    StartRoutine(Tick());
  }

  // The endless loop needs no exit of its own, because disabling the object ends the routine.
  // `seconds` is a member, so a routine started later counts on from the old value.
  Routine<> Tick() {
    while (true) {
      co_await Wait(1s);
      if (++seconds == hideAt) SetActive(false);
    }
  }

  Button* button;
  int clicks = 0;
  int seconds = 0;
  // Zero means never, since `seconds` is raised before it is compared and so is at least 1.
  int hideAt = 0;
};

struct Witness : Component {
  Witness(SceneObject& object, std::vector<std::string>& list) : Component(object), notes(list) {}

  void OnEnable() override {
    // The note is written before the hook runs, so whatever the hook enables is listed after this
    // object.
    notes.push_back(Concat('+', Object().Name()));
    onEnable();
  }
  void OnDisable() override { notes.push_back(Concat('-', Object().Name())); }

  // Belongs to the test and must outlive the last event of this component.
  std::vector<std::string>& notes;
  std::function<void()> onEnable = [] {};
};

using SceneTest = UiFixture;

TEST_F(SceneTest, PlacementsGiveTheirRectangles) {
  // The offsets show that the edges count from the parent: its right edge is at 900 and its bottom
  // at 800. Anchored {1, 0} is the bottom right corner with y pointing up, so x is 900 - 10 - 40 =
  // 850 and y is 800 - 20 - 50 = 730. TopRect centres across: 500 - 360 = 140.
  SceneObject& parent = root.AddChild("Parent", TopLeft(100, 200, 800, 600));
  const std::pair<Placement, Rect> cases[] = {
      {TopLeft(50, 70, 844, 552), {150, 270, 844, 552}},
      {TopRect(-36, 720, 72), {140, 236, 720, 72}},
      {Centered(200, 100), {400, 450, 200, 100}},
      {Stretched(18, 8), {118, 208, 764, 584}},
      {Inset(62, 10, 0, 30), {162, 210, 738, 560}},
      {TopBand(1260, 24), {124, 200, 752, 1260}},
      {Anchored({1, 0}, {-10, 20}, {40, 50}), {850, 730, 40, 50}},
  };
  for (const auto& [placement, expected] : cases) EXPECT_EQ(parent.AddChild("Child", placement).Bounds(), expected);

  // A child without a placement keeps the parent's centre, (500, 500), when it gets a size, hence
  // 500 - 50 = 450 and 500 - 25 = 475.
  SceneObject& stretched = parent.AddChild("Stretched");
  stretched.SetWidth(100);
  stretched.SetHeight(50);
  EXPECT_EQ(stretched.Bounds(), (Rect{450, 475, 100, 50}));
}

TEST_F(SceneTest, DisablingEndsListenersAndRoutinesAndEnablingBindsOnce) {
  Button& button = CreateButton(root, "Button", "好", 30, Centered(200, 100));
  SceneObject& window = root.AddChild("Window");
  auto& counter = window.AddChild("Inner").Add<Counter>(&button);
  Wait(2s);

  // The component sits on a child, so this also proves that disabling a parent reaches what is
  // below it.
  window.SetActive(false);
  Click("Button");
  Wait(5s);
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(counter.seconds, 2);

  window.SetActive(true);
  // Enabling what is already enabled must not run `OnEnable` again; a second listener would make
  // the click below count as 2.
  window.SetActive(true);
  Click("Button");
  // The count resumes at 2 and reaches 4 after two more seconds. There the routine disables its
  // own object while it is running, and the rest of the 10 seconds adds nothing.
  counter.hideAt = 4;
  Wait(10s);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(counter.seconds, 4);
}

TEST_F(SceneTest, AnEnableHandlerMayChangeWhatIsStillToBeEnabled) {
  std::vector<std::string> notes;
  SceneObject& window = root.AddChild("Window");
  window.SetActive(false);
  // The window is inactive while these are added, so none of them writes a note yet.
  for (const char* name : {"Hidden", "Destroyed", "Kept"}) window.AddChild(name).Add<Witness>(notes);
  // Runs in the middle of enabling the window, before its children have had their turn. The hidden
  // and the destroyed child must then be passed over, while the added one is enabled at once,
  // which puts it ahead of "Kept".
  window.Add<Witness>(notes).onEnable = [&] {
    window.Find("Hidden")->SetActive(false);
    window.Find("Destroyed")->Destroy();
    window.AddChild("Added").Add<Witness>(notes);
  };

  window.SetActive(true);
  // Disabling follows the order of the children, so "Kept" comes before the later "Added". The
  // window also has to go while `notes` is still in scope.
  window.Destroy();

  EXPECT_THAT(notes, ElementsAre("+Window", "+Added", "+Kept", "-Window", "-Kept", "-Added"));
  EXPECT_EQ(root.Find("Window/Kept"), nullptr);
}

TEST_F(SceneTest, AButtonMayBeDestroyedByItsHandlerOrUnderThePointer) {
  int clicks = 0;
  CreateButton(root, "Button", "好", 30, Stretched()).SetAction([&] {
    // The handler goes on after its button is destroyed, so its captures must stay valid until it
    // returns.
    root.DestroyChildren();
    ++clicks;
  });
  Click("Button");
  TapOutside();
  EXPECT_EQ(clicks, 1);

  CreateButton(root, "Button", "好", 30, Stretched()).SetAction([&] { ++clicks; });
  scene.Input().PointerDown({5, 5});
  root.DestroyChildren();
  // Frees the pressed button between press and release, so the release must not rely on a pointer
  // to it.
  scene.FreeDestroyedObjects();
  scene.Input().PointerUp({5, 5});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneTest, ACopyHasTheLookButNotTheListenersOfItsTemplate) {
  int clicks = 0;
  Button& original = CreateButton(root, "Original", "全部出售", 30, TopLeft(0, 0, 200, 100));
  original.SetAction([&] { ++clicks; });
  original.SetActive(false);

  SceneObject& copy = original.Object().CopyUnder(root);
  copy.SetName("Copy");
  // The copy takes over the inactive state too, and has to be activated before it can be clicked.
  EXPECT_FALSE(copy.IsVisible());
  copy.SetActive(true);
  Click("Copy");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(TextAt("Copy"), "全部出售");

  // Changing the copy's caption must leave the template's alone, which shows that they do not
  // share a label.
  SetButtonText(copy.Get<Button>(), "自动出售");
  EXPECT_EQ(TextAt("Original"), "全部出售");
}

TEST_F(SceneTest, TheFrontmostUnmaskedObjectIsHit) {
  SceneObject& back = CreateImage(root, "Back", {}).Object();
  SceneObject& mask = root.AddChild("Mask", TopLeft(0, 0, 100, 100));
  mask.SetMask(true);
  SceneObject& front = CreateImage(mask, "Front", {}, TopLeft(0, 0, 300, 300)).Object();
  // The caption and the line come last among the siblings, yet neither takes the hit.
  CreateText(root, "Caption", "字", {});
  CreateLine(root, "Line", Stretched());

  EXPECT_EQ(scene.HitTest({50, 50}), &front);
  // "Front" reaches to x = 300, but its mask ends at 100, so at 150 the hit falls through to
  // "Back".
  EXPECT_EQ(scene.HitTest({150, 50}), &back);
  back.BringToFront();
  EXPECT_EQ(scene.HitTest({50, 50}), &back);
  back.SetSiblingIndex(0);
  EXPECT_EQ(scene.HitTest({50, 50}), &front);
}

TEST_F(SceneTest, OnlyAClickOnTheBackdropClosesTheFrontmostWindow) {
  const ModalFrame window = CreateModalFrame(root, "Window", {800, 800}, kWhite, false);
  // The dialog is a child of the window, so a click outside the dialog must close the dialog alone
  // and leave the window open.
  const ModalFrame dialog = CreateModalFrame(window.root, "Dialog", {400, 400}, kWhite, true);
  CreateButton(window.root, "Locked", "锁", 30, TopLeft(900, 0, 100, 100)).SetInteractable(false);
  ModalOutsideClickCloser::Bind(window.root, [] { FAIL() << "Binding again replaces the action."; });
  ModalOutsideClickCloser::Bind(window.root, [&] { window.root.SetActive(false); });
  ModalOutsideClickCloser::Bind(dialog.root, [&] { dialog.root.SetActive(false); });

  Click("Dialog/Panel");
  // A press on the panel that is released over the backdrop is no click on the backdrop.
  driver.Drag(kCanvas.Center(), {2, 2});
  EXPECT_TRUE(IsVisible("Dialog"));
  TapOutside();
  EXPECT_FALSE(IsVisible("Dialog"));
  // A disabled button ignores the click but still covers the backdrop, so the window stays open.
  Click("Locked");
  EXPECT_TRUE(IsVisible("Window"));
  TapOutside();
  EXPECT_FALSE(IsVisible("Window"));
}

TEST_F(SceneTest, AWindowWithoutAPanelClosesOnEveryClick) {
  const Image& window = CreateImage(root, "Window", {});
  ModalOutsideClickCloser::Bind(window, [&] { window.SetActive(false); });
  Click("Window");
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(SceneTest, OnlyAChangeOnScreenAsksForAFrame) {
  Label& shown = CreateText(root, "Shown", "一", {});
  Label& hidden = CreateText(root, "Hidden", "一", {});
  hidden.SetActive(false);
  // Drawing first settles the request left by creating the labels; without it the check below
  // could not tell old changes from new ones.
  scene.Draw();

  // None of these four steps alters the picture: the same text, a state already set, a change to a
  // hidden label, and a pointer move.
  shown.SetText("一");
  shown.SetActive(true);
  hidden.SetText("二");
  scene.Input().PointerMove({5, 5});
  EXPECT_FALSE(scene.NeedsDraw());
  shown.SetText("二");
  EXPECT_TRUE(scene.NeedsDraw());
}

TEST_F(SceneTest, ARefusedClickDoesNotLengthenTheThrottle) {
  ClickThrottle throttle(clock);
  EXPECT_TRUE(throttle.TryBeginMutationClick());
  // The throttle lasts 350 ms from the accepted click. The refusal at 349 ms must not restart it,
  // or the click 1 ms later would be refused as well.
  clock.Advance(349ms);
  EXPECT_FALSE(throttle.TryBeginMutationClick());
  clock.Advance(1ms);
  EXPECT_TRUE(throttle.TryBeginMutationClick());
}

}  // namespace
}  // namespace Halvenor
