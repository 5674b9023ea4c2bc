/*
 * Answers what the game asks of its host, and joins the clipboard to SDL's while SDL's video is
 * running.
 */
#include "host/desktop_application.h"

#include <SDL.h>

#include <memory>

#include "host/data_directory.h"

namespace Halvenor {
namespace {

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string DesktopApplication::ProductName() const { return std::string(kProductName); }

std::string DesktopApplication::Version() const { return HALVENOR_VERSION; }

std::string DesktopApplication::Clipboard() const {
  if (!HasWindow()) return clipboard_;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void DesktopApplication::SetClipboard(std::string_view text) {
  // The copy also ends in the null that SDL's C string needs and a string_view does not promise.
  clipboard_ = text;
  if (HasWindow()) SDL_SetClipboardText(clipboard_.c_str());
}

}  // namespace Halvenor
