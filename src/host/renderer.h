#pragma once

#include "host/texture_cache.h"
#include "uikit/draw_list.h"

namespace Halvenor {

/// Paints draw lists at the real scale of its target, be that the window or a screenshot.
class Renderer {
 public:
  Renderer(SdlHandle<SDL_Renderer> target, Fonts& fonts, Path artDirectory, Log& log);

  /// Paints and presents one frame.
  void Render(const DrawList& list);
  /// For when the graphics device has lost them.
  void ForgetTextures() { textures_.Clear(); }

 private:
  SdlHandle<SDL_Renderer> target_;
  TextureCache textures_;
  float scale_ = 0;
};

/// Writes a frame as a PNG of the canvas's size, without needing a display. Throws `HostError` when it cannot.
void SaveScreenshot(const DrawList& list, Fonts& fonts, const Path& artDirectory, Log& log, const Path& file);

}  // namespace Halvenor
