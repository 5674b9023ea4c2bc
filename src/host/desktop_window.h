#pragma once

#include "host/desktop_host.h"
#include "host/renderer.h"
#include "host/sdl_handle.h"
#include "host/window_input.h"

namespace Halvenor {

/// The game's window and its main loop. It draws only after a change, and otherwise sleeps until an event comes or a
/// routine falls due.
class DesktopWindow {
 public:
  /// Opens a portrait window that fits the screen. Throws `HostError` when there is no display.
  DesktopWindow(DesktopHost& host, const Path& artDirectory);

  /// Returns when the player closes the window or the game quits.
  void Run();

 private:
  /// Keeps SDL's video subsystem running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  bool WantsFrame() const;
  Duration TimeToSleep() const;
  void Handle(const SDL_Event& event);
  void DrawWhenDue();

  DesktopHost& host_;
  Video video_;
  SdlHandle<SDL_Window> window_;
  Renderer renderer_;
  WindowInput input_;
  Duration nextFrame_{};
};

}  // namespace Halvenor
