// What SDL and the graphics driver cost on their own: a window of the game's size that shows nothing.

#include "host/render_driver.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  Halvenor::AvoidEmulatedOpenGl();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 558, 992, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return 1;
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_Quit();
}
