// A real window with one of each widget, which reports on standard output what is done to it.

#include <iostream>

#include "base/text.h"
#include "host/desktop_window.h"
#include "host/host_error.h"
#include "host/system_clock.h"
#include "uikit/grid_layout.h"
#include "uikit/runtime_ui.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

constexpr Color kInk{0.12F, 0.13F, 0.15F};

// Flushes after each line, because output to a pipe is otherwise held back and a program waiting
// for a report would not see it in time.
void Report(std::string_view line) { std::cout << line << '\n' << std::flush; }

void AddSamples(SceneObject& root) {
  CreateImage(root, "Sky", {.color = {0.78F, 0.86F, 0.88F}, .bottomColor = Color{0.98F, 0.95F, 0.88F}});
  CreateImage(root, "Peak", {.color = {0.3F, 0.42F, 0.45F, 0.5F}, .art = "peak"}, TopLeft(0, 0, 1080, 300));
  CreateText(root, "Title", "青岚渺境", {.size = 96, .font = FontStyle::Bold, .color = kWhite, .plate = kInk},
             TopRect(-100, 1000, 160));
  // Mixes colour and size tags with several scripts and symbols in one wrapped text, so that line
  // breaking and the change of fonts can be seen together.
  CreateText(root, "Sample",
             "你施展<color=#3D7CFF>太虚剑意</color>，造成<color=#E53935>1.235亿</color>伤害，<size=44>获得修为</size>"
             "《青岚渺境》★★★ Level 100% jgy Աբ ☃",
             {.alignment = Alignment::UpperLeft}, TopLeft(60, 720, 960, 130));
  CreateDialogButton(root, "Locked", "十连抽", kInk, TopLeft(60, 1640, 280, 100)).SetInteractable(false);
  CreateButton(root, "Plain", "关闭", 42, TopLeft(400, 1640, 280, 100));
  CreateThresholdInput(root, TopLeft(740, 1640, 280, 100));
  CreateDialogToggle(root, "Toggle", "开启新掉落功法自动出售", TopLeft(60, 1790, 640, 58)).SetOn(true);
}

// Builds its widgets when it is enabled and reports what happens to them through their callbacks.
// It keeps only a reference to the application, which must outlive it.
class Probe : public Component {
 public:
  Probe(SceneObject& root, Application& application) : Component(root), application_(application) {}

 private:
  void OnEnable() override {
    AddSamples(Object());
    AddList();
    const ButtonStyle style{.background = {.color = {0.72F, 0.2F, 0.13F}, .cornerRadius = 28, .borderWidth = 4},
                            .caption = {.size = 48, .font = FontStyle::Bold, .color = kWhite}};
    CreateButton(Object(), "Copy", "复制", style, TopLeft(60, 340, 960, 140)).SetAction([this] {
      // The clipboard is filled before the report, so whoever reads "copied" can look at the
      // clipboard at once.
      application_.SetClipboard("存档码");
      Report("copied");
    });
    const InputStyle inputStyle{.background = {.cornerRadius = 16, .borderWidth = 2}, .text = {.size = 48}};
    InputField& name = CreateInput(Object(), "Name", "请输入名字", inputStyle, {}, TopLeft(60, 540, 960, 120));
    // The capture refers to the input field itself, not to the local name for it, so the handler
    // still works after OnEnable has returned, for as long as the field exists.
    Listen(name.editingEnded, [&name] { Report(Concat("typed ", name.Text())); });
    StartRoutine(ReportReady());
  }

  void AddList() {
    ScrollView& list = CreateScrollView(Object(), "List", TopLeft(60, 880, 960, 700));
    // Without inertia the list rests where a drag leaves it, so the row under a given point
    // depends on the drag alone.
    list.Restyle().inertia = false;
    // Thirty rows of 180 with 29 gaps of 20 make 5980 units, while the view shows 700, about three
    // and a half rows.
    list.Content().Add<GridLayout>(GridStyle{.cellSize = {940, 180}, .spacing = {0, 20}});
    for (int row = 0; row < 30; ++row) {
      Button& button = CreateButton(list.Content(), "Row", Concat("第", row, "层"), 36, {});
      // The row is captured by value because the loop variable is gone by the time of a click.
      button.SetAction([row] { Report(Concat("row ", row)); });
    }
  }

  static Routine<> ReportReady() {
    // The report comes no sooner than 100 ms after the widgets were built, so a driver can wait
    // for it before sending input.
    co_await Wait(100ms);
    Report("ready");
  }

  Application& application_;
};

}  // namespace
}  // namespace Halvenor

int main(int argc, char** argv) {
  using namespace Halvenor;
  // The count includes the program's own name, so two arguments are needed. Exit status 2 sets
  // wrong usage apart from a host failure, which returns 1.
  if (argc != 3) return 2;
  try {
    const SystemClock clock;
    // The host uses the clock and the window uses the host, so they are declared in this order and
    // destroyed in reverse.
    DesktopHost host(argv[1], clock, 1);
    DesktopWindow window(host, argv[2]);
    host.scene.Root().Add<Probe>(host.application);
    window.Run();
  } catch (const HostError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
