#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "drive/screen_dump.h"
#include "host/fonts.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/manual_clock.h"
#include "uikit/input_field.h"
#include "uikit/scene.h"

namespace Halvenor {

/// The driver was asked for something that a player could not do.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays a scene without a window, on a simulated clock. Only `Wait` lets time pass and requests finish.
class Driver {
 public:
  struct Setup {
    Scene& scene;
    ManualClock& clock;
    Fonts& fonts;
    Log& log;
    Path artDirectory;
    /// Returns once no HTTP request is under way. It may be empty.
    std::function<void()> finishRequests;
  };

  explicit Driver(Setup setup) : setup_(std::move(setup)) {}

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  /// Scrolls the object into view and taps its centre. Throws `DriveError` when it is hidden or covered.
  void Click(std::string_view path);

  /// These throw `DriveError` when no field has the focus.
  void Type(std::string_view text);
  void Press(EditKey key);

  /// Moves the clock on from one due routine to the next, letting each request finish. Whenever the scene has changed,
  /// at most once a frame, it counts as shown, as on a screen that nobody watches: no pixels are drawn.
  void Wait(Duration duration);

  std::vector<ScreenObject> Dump() { return DumpScreen(setup_.scene); }
  void Shot(const Path& file);

  /// The object with that whole path, or else the one whose path ends with it, such as "Panel/CloseButton". Visible
  /// objects come before hidden ones. Throws `DriveError` when there is none, or when the ending fits several paths.
  SceneObject& Find(std::string_view path);

 private:
  InputField& FocusedField();
  void PresentFrameWhenDue();

  Setup setup_;
  Duration nextFrame_{};
};

}  // namespace Halvenor
