#pragma once

#include <SDL.h>
#include <unistd.h>

#include <string_view>

namespace Halvenor {

/// Call between starting SDL's video and opening a window. Without a graphics device OpenGL is emulated, which costs
/// several times the start-up, memory and processor time of SDL's own drawing. SDL_RENDER_DRIVER still has the last
/// word.
inline void AvoidEmulatedOpenGl() {
  // Under Wayland SDL can show its own drawing only through OpenGL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || access("/dev/dri", F_OK) == 0) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace Halvenor
