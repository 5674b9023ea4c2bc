#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;  // NOLINT(readability-identifier-naming)
struct SDL_Texture;
struct SDL_Window;

namespace Halvenor {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws a `HostError` that says what failed and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Owns what SDL has just made, or throws when it made nothing.
template <typename T>
SdlHandle<T> Require(T* made, std::string_view failure) {
  if (made == nullptr) ThrowSdlError(failure);
  return SdlHandle<T>(made);
}

}  // namespace Halvenor
