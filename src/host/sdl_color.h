#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "uikit/color.h"

namespace Halvenor {

/// One channel of a colour as SDL's byte.
inline Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(channel * 255)), 0, 255));
}

inline SDL_Color ToSdlColor(Color color) {
  return {ToByte(color.red), ToByte(color.green), ToByte(color.blue), ToByte(color.alpha)};
}

}  // namespace Halvenor
