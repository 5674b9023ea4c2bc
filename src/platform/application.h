#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace Halvenor {

/// The shared preferences of the activity that hosts the game on a phone. Both operations may throw.
class ActivityPreferences {
 public:
  virtual ~ActivityPreferences() = default;

  virtual bool GetBool(std::string_view file, std::string_view key) = 0;
  virtual void SetBool(std::string_view file, std::string_view key, bool value) = 0;
};

/// How the host paces the game.
struct FramePacing {
  bool runInBackground = false;
  bool verticalSync = true;
  int targetFrameRate = 60;
};

/// The running program as the device sees it.
class Application {
 public:
  virtual ~Application() = default;

  virtual std::string ProductName() const = 0;
  virtual std::string Version() const = 0;
  virtual Path DataDirectory() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  /// Null where there is no activity, as on the desktop.
  virtual ActivityPreferences* Activity() = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  virtual void SetFramePacing(const FramePacing& pacing) = 0;

  /// Ends the program once the current event has been handled.
  virtual void Quit() = 0;
};

}  // namespace Halvenor
