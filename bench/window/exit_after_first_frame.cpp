// Preloaded into a program, this ends it once its first frame is shown, so that its running time is its start-up time.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  std::_Exit(0);
}
