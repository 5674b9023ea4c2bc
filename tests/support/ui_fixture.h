#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "platform/host_services.h"
#include "support/fake_application.h"
#include "support/fake_file_system.h"
#include "support/fake_http_client.h"
#include "support/fake_log.h"
#include "support/fake_preferences.h"
#include "uikit/runtime_ui.h"

namespace Halvenor {

/// An empty scene with the real fonts, a manual clock, fakes for the other services, and a driver to play it.
///
/// A path may be any ending that is clear, such as "Panel/CloseButton". One that names nothing throws, as does a click
/// on something hidden or covered, and so fails the test.
struct UiRig {
  ManualClock clock;
  Scheduler scheduler{clock};
  SeededRandom random{1};
  FakeApplication application;
  FakeFileSystem files;
  FakePreferences preferences;
  FakeHttpClient http;
  FakeLog log;
  HostServices services{application, clock, scheduler, random, files, preferences, http, log};
  /// `Wait` calls this before each step. Set it to answer the pending requests; otherwise they stay pending.
  std::function<void()> answerRequests = [] {};
  Fonts fonts;
  Scene scene{scheduler, clock, fonts};
  SceneObject& root = scene.Root();
  Driver driver{{.scene = scene,
                 .clock = clock,
                 .fonts = fonts,
                 .log = log,
                 .artDirectory = HALVENOR_SOURCE_DIR "/assets/art",
                 .finishRequests = [this] { answerRequests(); }}};

  void Click(std::string_view path) { driver.Click(path); }
  /// Taps the top left corner of the canvas, which is backdrop when a window is open.
  void TapOutside() { driver.Tap({2, 2}); }
  /// Clicks an input field and types `text` in place of what it held. The field keeps the focus.
  void Fill(std::string_view path, std::string_view text);
  /// Without an argument it runs only what is due now, such as a routine whose request has been answered.
  void Wait(Duration duration = {}) { driver.Wait(duration); }

  /// The component of the object at `path`.
  template <typename T>
  T& Get(std::string_view path) {
    T* component = driver.Find(path).Get<T>();
    if (component == nullptr) throw DriveError(std::string(path) + " has no such component");
    return *component;
  }
  /// What the first label at or under `path` shows, without tags, so also a button's caption or a field's text.
  std::string TextAt(std::string_view path);
  Rect BoundsOf(std::string_view path) { return driver.Find(path).Bounds(); }
  bool IsVisible(std::string_view path) { return driver.Find(path).IsVisible(); }
  bool IsInteractable(std::string_view path) { return Get<Control>(path).IsInteractable(); }

  /// The texts on screen that are not empty, in draw order.
  std::vector<std::string> ScreenTexts();
  /// Whether a label on screen contains `text`.
  bool Shows(std::string_view text);
  /// The paths of the labels on screen whose boxes cut text off.
  std::vector<std::string> ClippedLabels();

  /// Saves the screen as `name`.png in the directory that HALVENOR_SHOTS names. Without that it does nothing.
  void Shot(std::string_view name);
};

struct UiFixture : testing::Test, UiRig {};

void PrintTo(const Rect& rect, std::ostream* stream);
void PrintTo(const Color& color, std::ostream* stream);

}  // namespace Halvenor
