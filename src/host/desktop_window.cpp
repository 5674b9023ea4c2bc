#include "host/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "host/host_error.h"
#include "host/render_driver.h"

namespace Halvenor {
namespace {

/// Leaves room for the title bar.
constexpr int kPercentOfScreen = 93;
constexpr int kSmallestWidth = 216;
constexpr int kSmallestHeight = 384;

/// Neither a request nor an input method can wake SDL's wait, so both are polled while they are at work.
constexpr Duration kPollInterval = 10ms;
/// A signal that another thread receives, or the end of the machine's sleep, is noticed within this.
constexpr Duration kLongestSleep = 1s;

constexpr std::string_view kNoDisplay = "cannot open a display";
constexpr std::string_view kFromTheDesktop = "; start the game from a graphical desktop";

bool HasDisplayAddress() {
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr ||
         SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

SdlHandle<SDL_Window> OpenWindow(const std::string& title) {
  SDL_Rect screen{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &screen);
  // Exactly 9:16, or a line of the letterbox would show.
  const int unit = std::min(screen.w / 9, screen.h / 16) * kPercentOfScreen / 100;
  auto window = Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit,
                                         16 * unit, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        "cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
  return window;
}

}  // namespace

DesktopWindow::Video::Video() {
  if (!HasDisplayAddress()) throw HostError(Concat(kNoDisplay, kFromTheDesktop));
  // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Video alone: with a joystick subsystem, SDL's wait for events would poll.
  // The window system's own words, for whoever reads the log to learn why.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw HostError(Concat(kNoDisplay, " (", SDL_GetError(), ')', kFromTheDesktop));
  AvoidEmulatedOpenGl();
  SDL_StopTextInput();
}

DesktopWindow::Video::~Video() { SDL_Quit(); }

DesktopWindow::DesktopWindow(DesktopHost& host, const Path& artDirectory)
    : host_(host),
      window_(OpenWindow(host.application.ProductName())),
      renderer_(Require(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window"), host.fonts,
                artDirectory, host.log),
      input_(*window_, host.scene, host.application) {}

void DesktopWindow::Run() {
  SDL_RenderSetVSync(SDL_GetRenderer(window_.get()), host_.application.Pacing().verticalSync ? 1 : 0);
  while (!host_.application.QuitRequested()) {
    host_.http.Pump();
    host_.scheduler.RunDue();
    host_.scene.FreeDestroyedObjects();
    input_.FollowFocus();
    DrawWhenDue();

    SDL_Event event;
    const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(TimeToSleep());
    if (SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count())) == 0) continue;
    do {
      Handle(event);
    } while (!host_.application.QuitRequested() && SDL_PollEvent(&event) != 0);
  }
}

bool DesktopWindow::WantsFrame() const {
  return host_.scene.NeedsDraw() &&
         (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Duration DesktopWindow::TimeToSleep() const {
  if (host_.application.QuitRequested()) return Duration::zero();
  const Duration now = host_.clock.SinceStartup();
  const bool typing = host_.scene.Input().FocusedField() != nullptr &&
                      (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  Duration wake = now + (typing || host_.http.HasPending() ? kPollInterval : kLongestSleep);
  wake = std::min(wake, host_.scheduler.NextDue().value_or(wake));
  if (WantsFrame()) wake = std::min(wake, nextFrame_);
  return std::max(wake - now, Duration::zero());
}

void DesktopWindow::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) host_.application.Quit();
  if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.ForgetTextures();
  if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_WINDOWEVENT) host_.scene.Invalidate();
  input_.Handle(event);
}

void DesktopWindow::DrawWhenDue() {
  const Duration now = host_.clock.SinceStartup();
  if (!WantsFrame() || now < nextFrame_) return;
  nextFrame_ = now + Duration(1s) / std::max(1, host_.application.Pacing().targetFrameRate);
  renderer_.Render(host_.scene.Draw());
  host_.scene.NoteFramePresented();
}

}  // namespace Halvenor
