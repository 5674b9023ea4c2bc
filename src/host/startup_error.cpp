/*
 * Shows a start-up failure in a small window drawn with SDL, and falls back to SDL's plain message
 * box when that window cannot be built. The exception is first turned into a title and a text. The
 * text is then rendered once to find the window's height, and a loop repaints after each event
 * until one closes the box. Scoped owners hold the libraries, font, window and textures, so any
 * early return releases what was opened before the fallback runs.
 */
#include "host/startup_error.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/text.h"
#include "host/font_files.h"
#include "host/host_error.h"
#include "host/sdl_color.h"
#include "host/sdl_handle.h"
#include "scene/theme.h"

namespace Halvenor {
namespace {

constexpr int kWidth = 760;
constexpr int kMargin = 40;
constexpr int kTextSize = 28;
constexpr SDL_Rect kButtonSize{0, 0, 200, 72};
// The house's paper, ink and main-action button.
const SDL_Color kInk = ToSdlColor(Theme::kInk);
const SDL_Color kPaper = ToSdlColor(Theme::kPaper);
const SDL_Color kCinnabar = ToSdlColor(Theme::kCinnabar);
const SDL_Color kCaption = ToSdlColor(kWhite);

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

/// SDL's video and fonts for as long as the box is open.
struct Libraries {
  // Fonts are tried only when video started. The initializer of fonts reads video, so video must
  // stay declared first.
  Libraries() : video(SDL_Init(SDL_INIT_VIDEO) == 0), fonts(video && TTF_Init() == 0) {}
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
  // Undoes only what succeeded, in reverse order.
  ~Libraries() {
    if (fonts) TTF_Quit();
    if (video) SDL_Quit();
  }

  bool video;
  bool fonts;
};

// Wraps the text at width pixels. Null when either the rendering or the upload fails, which the
// caller checks.
SdlHandle<SDL_Texture> Render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color,
                              int width) {
  const SdlHandle<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, width));
  if (!surface) return nullptr;
  return SdlHandle<SDL_Texture>(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

SDL_Rect SizeOf(SDL_Texture* texture) {
  SDL_Rect size{};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
  return size;
}

// The right and bottom edges lie outside, so a button at x 280 with width 200 takes 280 to 479.
bool IsInside(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

bool Closes(const SDL_Event& event, const SDL_Rect& button) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
      return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
             event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE;
    // Acts on release, wherever the press began.
    case SDL_MOUSEBUTTONUP:
      return event.button.button == SDL_BUTTON_LEFT && IsInside(button, event.button.x, event.button.y);
    default:
      return false;
  }
}

/// The box in the game's own typeface, since the system's may have no Chinese glyphs. False when it cannot be shown.
bool ShowInGameTypeface(const StartupMessage& message) {
  // Declared first so that it is destroyed last: the font, window, renderer and textures below
  // must be gone before their libraries shut down.
  const Libraries libraries;
  const auto file = FontFiles().OfFamily(kTypeface, false);
  if (!libraries.fonts || !file) return false;
  const std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFontIndex(file->path.c_str(), kTextSize, file->index));
  if (!font) return false;

  // Measured first, so that the window fits the text.
  const SdlHandle<SDL_Surface> measured(
      TTF_RenderUTF8_Blended_Wrapped(font.get(), message.text.c_str(), kInk, kWidth - 2 * kMargin));
  if (!measured) return false;
  // From top to bottom: margin, text, margin, button, margin. A text 100 high gives 40 + 100 + 40
  // + 72 + 40 = 292.
  const int height = kMargin + measured->h + kMargin + kButtonSize.h + kMargin;
  const SdlHandle<SDL_Window> window(SDL_CreateWindow(message.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                      SDL_WINDOWPOS_CENTERED, kWidth, height, SDL_WINDOW_SHOWN));
  if (!window) return false;
  // Declared after the window and before the textures, so that destruction runs textures,
  // renderer, window.
  const SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) return false;

  const SdlHandle<SDL_Texture> text = Render(renderer.get(), font.get(), message.text, kInk, kWidth - 2 * kMargin);
  const SdlHandle<SDL_Texture> caption = Render(renderer.get(), font.get(), "确定", kCaption, kButtonSize.w);
  if (!text || !caption) return false;
  SDL_Rect textRect = SizeOf(text.get());
  textRect.x = kMargin;
  textRect.y = kMargin;
  // Centred across and one margin above the bottom. With a height of 292 it starts at x 280 and y
  // 180, which is 40 below a text that ends at 140.
  const SDL_Rect button{(kWidth - kButtonSize.w) / 2, height - kMargin - kButtonSize.h, kButtonSize.w, kButtonSize.h};
  SDL_Rect captionRect = SizeOf(caption.get());
  captionRect.x = button.x + (button.w - captionRect.w) / 2;
  captionRect.y = button.y + (button.h - captionRect.h) / 2;

  // The zeroed event matches no closing case, so the box is painted once before the first wait.
  for (SDL_Event event{}; !Closes(event, button);) {
    SDL_SetRenderDrawColor(renderer.get(), kPaper.r, kPaper.g, kPaper.b, kPaper.a);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), text.get(), nullptr, &textRect);
    SDL_SetRenderDrawColor(renderer.get(), kCinnabar.r, kCinnabar.g, kCinnabar.b, kCinnabar.a);
    SDL_RenderFillRect(renderer.get(), &button);
    SDL_RenderCopy(renderer.get(), caption.get(), nullptr, &captionRect);
    SDL_RenderPresent(renderer.get());
    // Zero means that waiting failed. The box has been painted by then, so the result is still
    // true and no second box follows.
    if (SDL_WaitEvent(&event) == 0) break;
  }
  return true;
}

}  // namespace

void ShowStartupError(const std::exception& error) {
  const auto* hostError = dynamic_cast<const HostError*>(&error);
  StartupMessage message = hostError != nullptr ? hostError->ForPlayer() : StartupMessage{};
  // Covers both an exception that is not a HostError and a HostError whose text for the player is
  // empty.
  if (message.text.empty()) message = {.title = kCannotStartTitle, .text = Concat("原因：", error.what())};
  if (!ShowInGameTypeface(message)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, message.title.c_str(), message.text.c_str(), nullptr);
  }
}

}  // namespace Halvenor
