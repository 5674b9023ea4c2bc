/*
 * Frees each kind of SDL object with its own destroy call, which SdlHandle relies on, and turns
 * SDL's last error into an exception.
 */
#include "host/sdl_handle.h"

#include <SDL.h>

#include "base/text.h"
#include "host/host_error.h"

namespace Halvenor {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// SDL keeps only the latest error, so call this before another SDL call can replace it.
void ThrowSdlError(std::string_view failure) { throw HostError(Concat(failure, ": ", SDL_GetError())); }

}  // namespace Halvenor
