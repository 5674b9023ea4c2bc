/*
 * Feeds text commands to the driver and checks both the JSON lines it answers and what happens to
 * the scene. Run sends a whole script through the command loop and returns all the output, while
 * other tests call the fixture's Click and Wait directly. The scene, clock and HTTP client come
 * from the fixture, so time passes only as the test directs.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "base/text.h"
#include "drive/command_loop.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using testing::ElementsAre;
using testing::HasSubstr;

struct DriverTest : UiFixture {
  std::string Run(const std::string& commands) {
    std::istringstream input(commands);
    std::ostringstream output;
    RunCommands(driver, input, output);
    return output.str();
  }
};

TEST_F(DriverTest, DumpListsWhatIsOnScreenInDrawOrder) {
  SceneObject& window = root.AddChild("Window", TopLeft(10, 20, 300, 200));
  // The label carries a color tag and quotes: the dump must drop the tag and escape the quotes.
  // Positions are given for the whole screen, so a button at 0,0 in its window is listed at 10,20.
  CreateDialogButton(window, "Use", "<color=#FF0000>\"用\"</color>", kBlack, TopLeft(0, 0, 200, 50))
      .SetInteractable(false);
  // Neither this inactive text nor the next one, placed far below the screen, may appear in the
  // dump.
  CreateText(window, "Hidden", "藏", {}).SetActive(false);
  CreateText(window, "Beyond", "远", {}, TopLeft(0, 3000, 50, 50));

  EXPECT_EQ(Run("dump"), R"({"ok":true,"objects":[{"path":"Window","rect":[10,20,300,200]},)"
                         R"({"path":"Window/Use","rect":[10,20,200,50],"interactable":false},)"
                         R"({"path":"Window/Use/Text","rect":[10,20,200,50],"text":"\"用\"","clipped":false}]})"
                         "\n");
}

TEST_F(DriverTest, CommandsReachTheScene) {
  const InputField& input = CreateInput(root, "Name", "", {}, {}, TopLeft(0, 0, 400, 100));
  // Only the one space after "type" separates it from its text; the second space is typed, and the
  // carriage return is not. Backspace removes the whole last character rather than one byte, and
  // enter takes the focus away.
  EXPECT_THAT(Run("tap 10 10.5\ntype  青 岚\r\nkey backspace\nkey enter\nwait 0.35\n"), Not(HasSubstr("false")));
  EXPECT_EQ(input.Text(), " 青 ");
  EXPECT_FALSE(input.IsFocused());
  EXPECT_EQ(clock.SinceStartup(), 350ms);
}

TEST_F(DriverTest, EachBadCommandGetsOneRefusal) {
  CreateButton(root.AddChild("A"), "Close", "关", 30, Centered(100, 100));
  CreateButton(root.AddChild("B"), "Close", "关", 30, Centered(100, 100));
  CreateButton(root, "Secret", "藏", 30, Centered(100, 100)).SetActive(false);
  // "lose" ends the name "Close" but must not match, since names are compared as whole path parts.
  // Both Close buttons fill the same place, so the one drawn later covers the other, and the bare
  // name fits two objects.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},        {"tap 1", "usage"},
      {"tap 1 2 3", "usage"},         {"drag 1 2 3 x", "usage"},
      {"wait 1e30", "usage"},         {"wait -1", "cannot go back"},
      {"key tab", "usage"},           {"type 字", "focus"},
      {"click Nothing", "no object"}, {"click lose", "no object"},
      {"click Secret", "hidden"},     {"click A/Close", "covered by B/Close"},
      {"click Close", "could be"},    {"shot /no/such/place.png", "cannot write"},
  };
  for (const auto& [command, reason] : cases) {
    const std::string answer = Run(Concat(command, '\n'));
    EXPECT_THAT(answer, testing::StartsWith(R"({"ok":false,"error":")")) << command;
    EXPECT_THAT(answer, HasSubstr(reason)) << command;
    // Exactly one line break, so whoever reads the answers can pair each command with one line.
    EXPECT_EQ(std::ranges::count(answer, '\n'), 1) << command;
  }
}

TEST_F(DriverTest, ClickScrollsToTheVisibleObjectOfThatName) {
  ScrollView& view = CreateScrollView(root, "Scroll", TopLeft(0, 100, 400, 300));
  view.Content().SetHeight(3000);
  std::vector<int> clicked;
  // Shares its full path with the next button but is inactive, so the click must pass over it.
  CreateButton(view.Content(), "Far", "旧", 30, TopLeft(0, 0, 400, 100)).SetActive(false);
  CreateButton(view.Content(), "Far", "远", 30, TopLeft(0, 2500, 400, 100)).SetAction([&] { clicked.push_back(1); });
  // The slash is part of this name, so a path cannot simply be split at slashes. Clicking its
  // label must still reach the button.
  CreateButton(view.Content(), "1/2", "近", 30, TopLeft(0, 500, 400, 100)).SetAction([&] { clicked.push_back(2); });

  Click("Scroll/Viewport/Content/Far");
  Click("Content/1/2/Text");
  EXPECT_THAT(clicked, ElementsAre(1, 2));
}

// Never ends on its own and keeps references to its arguments, so these have to outlive it. In the
// test below, answeredAt is declared before the scope and is therefore destroyed after it.
Routine<> Poll(HttpClient& http, const Clock& clock, std::vector<Duration>& answeredAt) {
  while (true) {
    const HttpRequest request;
    co_await http.Fetch(request);
    answeredAt.push_back(clock.SinceStartup());
    co_await Wait(120s);
  }
}

TEST_F(DriverTest, WaitFinishesEachRequestAtTheTimeItWasSent) {
  answerRequests = [this] {
    if (!http.Pending().empty()) http.Answer("");
  };
  std::vector<Duration> answeredAt;
  RoutineScope scope(scheduler);
  scope.Start(Poll(http, clock, answeredAt));

  // One long wait has to stop at each due time on the way. If the clock jumped straight to the
  // end, the second answer would be recorded at 240s instead of 120s.
  Wait(240s);
  EXPECT_THAT(answeredAt, ElementsAre(0s, 120s, 240s));
}

}  // namespace
}  // namespace Halvenor
