/*
 * Checks the ready-made widgets through what a player would see and do: buttons, toggles, input
 * fields and scroll views. The tests send pointer and key events, then read back bounds, visible
 * texts, colors or the widget's own value. Glides and flick speeds depend on the manual clock, so
 * a test sets the exact time between press, move and release. Separate fixtures for input fields
 * and scrolling build the widget that their tests share.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "support/ui_fixture.h"
#include "uikit/grid_layout.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using testing::ElementsAre;

using WidgetTest = UiFixture;

TEST_F(WidgetTest, AButtonShowsItsStateAndClicksOnlyWhenReleasedOverIt) {
  int clicks = 0;
  Button& button = CreateDialogButton(root, "Button", "好", kBlack, TopLeft(0, 0, 200, 100));
  button.SetAction([&] { ++clicks; });
  // Draws anew at each call and takes the first shape, which is the button's box because nothing
  // else is on the canvas.
  const auto face = [&] { return std::get<BoxShape>(scene.Draw().front().shape).topColor; };

  scene.Input().PointerDown({50, 50});
  const Color pressed = face();
  EXPECT_NE(pressed, kBlack);
  // Leaving the button while still pressed restores its normal color, and the release out there
  // must not click.
  scene.Input().PointerMove({500, 50});
  EXPECT_EQ(face(), kBlack);
  scene.Input().PointerUp({500, 50});

  button.SetInteractable(false);
  Click("Button");
  // The disabled look has to differ from the pressed one, not just from the normal black.
  EXPECT_GT(face().red, pressed.red);
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AToggleSwitchesByItsCaptionToo) {
  const Toggle& toggle = CreateDialogToggle(root, "Toggle", "自动出售", Centered(640, 58));
  EXPECT_FALSE(IsVisible("Checkmark"));
  // The label is a child of the toggle, so the click has to pass from it to its parent.
  Click("Toggle/Label");
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(IsVisible("Checkmark"));
}

TEST_F(WidgetTest, BordersFollowTheirPanelAndMissingPartsAreSkipped) {
  Button& button = CreateButton(root, "Button", "", 30, TopLeft(0, 0, 10, 10));
  // The y of -30 points up, so the top lies at 30. The borders are 4 thick and stay inside: 30 +
  // 1860 - 4 = 1886 and 60 + 960 - 4 = 1016.
  SetButtonRect(&button, 60, -30, 960, 1860);
  EXPECT_EQ(BoundsOf("BorderBottom"), (Rect{60, 1886, 960, 4}));
  EXPECT_EQ(BoundsOf("BorderRight"), (Rect{1016, 30, 4, 1860}));

  // A button made with an empty caption has no label to fill, so these calls must do nothing
  // rather than fail or create one.
  SetButtonText(&button, "无");
  SetButtonText(nullptr, "无");
  SetTopLeft(button.Caption(), 0, 0, 1, 1);
  SetActive(button.Caption(), true);
  ResizeScrollContent(nullptr, nullptr, 0, 0);
  EXPECT_THAT(ScreenTexts(), ElementsAre());
}

struct InputTest : UiFixture {
  InputField& Make(const InputRules& rules = {}) {
    return CreateInput(root, "Input", "请输入", {}, rules, TopLeft(100, 100, 336, 80));
  }
};

TEST_F(InputTest, KeysAndClicksEditWholeCharacters) {
  InputField& input = Make();
  EXPECT_THAT(ScreenTexts(), ElementsAre("请输入"));
  // The newline is dropped, which leaves four characters with the caret at the end.
  Fill("Input", "青岚\n渺境");
  // Left and Backspace remove "渺". After Home the second Backspace finds nothing before the caret,
  // and Delete takes "青".
  for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete}) {
    driver.Press(key);
  }
  EXPECT_EQ(input.Text(), "岚境");
  // The caret stood at the start after Delete; the click moves it between the two characters. The
  // typed tag must show as plain text.
  Click("Input");
  driver.Type("<size=9>1</size>");
  EXPECT_THAT(ScreenTexts(), ElementsAre("岚<size=9>1</size>境"));
}

TEST_F(InputTest, TheRulesFilterWhatIsTyped) {
  const InputField& input = CreateThresholdInput(root, Centered(360, 82));
  // Digits and one leading minus pass, up to three characters in all. Full-width digits are turned
  // into ASCII ones.
  const std::pair<const char*, const char*> cases[] = {
      {"a1 b2", "12"}, {"12345", "123"}, {"--5-", "-5"}, {"５０", "50"}};
  for (const auto& [typed, kept] : cases) {
    Fill("ThresholdInput", typed);
    EXPECT_EQ(input.Text(), kept);
  }
}

TEST_F(InputTest, APasswordIsNeverShown) {
  InputField& input = Make({.content = InputContent::Password});
  Fill("Input", "密码12");
  input.Compose("a");
  // Four characters plus the one being composed give five stars, while the value holds just the
  // committed four.
  EXPECT_THAT(ScreenTexts(), ElementsAre("*****"));
  EXPECT_EQ(input.Text(), "密码12");
}

TEST_F(InputTest, ACompositionCountsOnlyOnceCommitted) {
  InputField& input = Make();
  Fill("Input", "青");
  input.Compose("lan");
  // During a composition Backspace belongs to the input method, so neither the committed text nor
  // the composition changes.
  driver.Press(EditKey::Backspace);
  EXPECT_EQ(TextAt("Input"), "青lan");
  EXPECT_EQ(input.Text(), "青");
  // Typing commits and replaces the open composition. The next one is never committed, so leaving
  // the field discards it.
  driver.Type("岚");
  input.Compose("miao");
  TapOutside();
  EXPECT_EQ(TextAt("Input"), "青岚");
}

TEST_F(InputTest, EveryWayOfLeavingEndsTheEditOnce) {
  InputField& input = Make();
  int ended = 0;
  const Subscription subscription = input.editingEnded.Subscribe([&] { ++ended; });
  // Deactivating comes last because the loop makes the field interactable again but does not
  // reactivate it.
  const std::function<void()> ways[] = {[&] { driver.Press(EditKey::Enter); }, [&] { TapOutside(); },
                                        [&] { input.SetInteractable(false); }, [&] { input.SetActive(false); }};
  for (const auto& leave : ways) {
    input.SetInteractable(true);
    Click("Input");
    // A second click on the focused field must not end the edit, or the count would be 2.
    Click("Input");
    leave();
    // Reads the count and clears it for the next way.
    EXPECT_EQ(std::exchange(ended, 0), 1);
    EXPECT_FALSE(input.IsFocused());
  }
}

TEST_F(InputTest, TheCaretStaysInsideWhenTheTextIsTooLong) {
  const InputField& input = Make();
  Fill("Input", std::string(60, 'W'));
  const Rect box = BoundsOf("Input/Text");
  // Sixty wide letters overflow the box, so the text must shift until the caret at its end meets
  // the right edge.
  EXPECT_NEAR(input.CaretRect().Center().x, box.Right(), 0.1);
  driver.Press(EditKey::Home);
  // Brings the layout up to date, since the caret is read here without a draw in between.
  scene.UpdateLayout();
  EXPECT_NEAR(input.CaretRect().Center().x, box.x, 0.1);
}

/// A view 500 high over 100 cells, two in a row and 100 high.
struct ScrollTest : UiFixture {
  // Fifty rows of 100 make the content 5000 high, so the offset can reach 5000 - 500 = 4500.
  // `view` is declared further down but is already initialized when this body runs.
  ScrollTest() {
    view.Content().Add<GridLayout>(GridStyle{.columns = 2, .cellSize = {200, 100}});
    for (int i = 0; i < 100; ++i) {
      CreateButton(view.Content(), Concat("Cell", i), Concat(i), 30, {}).SetAction([this, i] { clicked.push_back(i); });
    }
  }

  // The distance scrolled: the view's top is at 100, and the content moves up from there.
  float Offset() { return 100 - BoundsOf("Content").y; }

  // Drags up by 100 within 50 ms, then holds still for `pause` before letting go. The pause
  // decides whether any speed is left for a glide.
  void Flick(Duration pause) {
    scene.Input().PointerDown({100, 550});
    clock.Advance(50ms);
    scene.Input().PointerMove({100, 450});
    clock.Advance(pause);
    scene.Input().PointerUp({100, 450});
  }

  ScrollView& view = CreateScrollView(root, "Scroll", TopLeft(0, 100, 400, 500));
  std::vector<int> clicked;
};

TEST_F(ScrollTest, ADragScrollsWithinTheEndsAndNeverClicks) {
  driver.Drag({100, 180}, {100, 120});
  EXPECT_EQ(Offset(), 60);
  // Pulls far past the start, and the wheel below goes far past the end; both must stop at the
  // limits.
  driver.Drag({100, 150}, {100, 1900});
  EXPECT_EQ(Offset(), 0);
  scene.Input().Wheel({100, 150}, -1000);
  EXPECT_EQ(Offset(), 4500);
  EXPECT_THAT(clicked, ElementsAre());

  // A move of 5 each way is still a click. At offset 4500 the point is 4950 down the content, in
  // the last row and right column: cell 99.
  driver.Drag({300, 550}, {305, 555});
  // This point lies above the view, where cells scrolled out of sight must not be hit.
  driver.Tap({100, 50});
  EXPECT_THAT(clicked, ElementsAre(99));
  EXPECT_EQ(ScreenTexts().size(), 10U);
}

TEST_F(ScrollTest, AFlickGlidesToARestAndAPressCatchesIt) {
  // After holding still for 200 ms the release has no speed, so the offset stays at the 100
  // dragged.
  Flick(200ms);
  Wait(1s);
  EXPECT_EQ(Offset(), 100);

  Flick(0ms);
  Wait(5s);
  EXPECT_GT(Offset(), 600);
  // Nothing is left on the scheduler, so a view at rest does not keep the program awake.
  EXPECT_FALSE(scheduler.NextDue());

  Flick(0ms);
  Wait(100ms);
  // The press stops the glide and is used up by that, so the cell under it is not clicked.
  driver.Tap({100, 300});
  EXPECT_FALSE(scheduler.NextDue());
  EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(ScrollTest, TheViewFollowsContentThatShrinks) {
  view.ScrollToBottom();
  EXPECT_EQ(Offset(), 4500);
  // Twelve cells remain, six rows or 600 high, so the greatest offset falls to 100. Hidden cells
  // take no place in the grid.
  for (const auto& cell : view.Content().Children().first(88)) cell->SetActive(false);
  EXPECT_EQ(Offset(), 100);
  EXPECT_EQ(BoundsOf("Cell99"), (Rect{200, 500, 200, 100}));
}

TEST_F(WidgetTest, ScrollTextGrowsWithItsLines) {
  const auto [view, text] = CreateScrollText(root, "Scroll", {.size = 40}, TopLeft(0, 0, 400, 124));
  text.SetText("一\n二\n三\n四\n五");
  view.ScrollToBottom();
  // Five lines of 46 make 230, and the extra 30 gives 260. The y of 12 shows that resizing also
  // returns the view to the top.
  ResizeScrollContent(&text, &view, 100, 30);
  EXPECT_EQ(BoundsOf("Text"), (Rect{12, 12, 356, 260}));

  text.Object().Add<TextHeightFitter>();
  view.ScrollToBottom();
  // The fitter sets the height to the bare 230. At the bottom the text ends at -118 + 230 = 112,
  // which leaves a margin of 12 in the view of 124.
  EXPECT_EQ(BoundsOf("Text"), (Rect{12, -118, 356, 230}));
}

}  // namespace
}  // namespace Halvenor
