/*
 * Translates SDL events into calls on the scene's input router and on its focused text field.
 * Handle deals with one event: the pointer part comes first, then the keyboard part if a field has
 * the focus. FollowFocus compares the focused field and its caret with those it saw last, and
 * tells SDL only about changes. Pointer positions go from window to canvas coordinates through a
 * view built from the current window size, and the caret goes the other way.
 */
#include "host/window_input.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "host/canvas_view.h"
#include "uikit/input_field.h"

namespace Halvenor {
namespace {

struct KeyBinding {
  SDL_Keycode code;
  EditKey key;
};

constexpr std::array kKeyBindings{
    KeyBinding{.code = SDLK_BACKSPACE, .key = EditKey::Backspace},
    KeyBinding{.code = SDLK_DELETE, .key = EditKey::Delete},
    KeyBinding{.code = SDLK_LEFT, .key = EditKey::Left},
    KeyBinding{.code = SDLK_RIGHT, .key = EditKey::Right},
    KeyBinding{.code = SDLK_HOME, .key = EditKey::Home},
    KeyBinding{.code = SDLK_END, .key = EditKey::End},
    KeyBinding{.code = SDLK_RETURN, .key = EditKey::Enter},
    KeyBinding{.code = SDLK_KP_ENTER, .key = EditKey::Enter},
};

// Ctrl+V, Shift+Insert, or V with the GUI key, which is Command on a Mac.
bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

/// In window coordinates, which on a dense screen are not its pixels.
CanvasView ViewOf(SDL_Window& window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(&window, &width, &height);
  return {width, height};
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
  HandlePointer(event);
  // Looked up after the pointer has been handled, since a click may have changed the focus.
  if (InputField* field = scene_.Input().FocusedField()) HandleKeyboard(event, *field);
  // SDL hands over ownership of this text, so it is freed even when no field took it. The caller
  // must not read it afterwards.
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
}

void WindowInput::FollowFocus() {
  const InputField* field = scene_.Input().FocusedField();
  // Stores the new field and compares it with the old one in one step, so the block runs once per
  // change of focus.
  if (std::exchange(editedField_, field) != field) {
    // Stopping also drops what the input method had composed for the last field.
    SDL_StopTextInput();
    if (field != nullptr) SDL_StartTextInput();
    // Forgets the last field's caret, so that the new field's position is sent to SDL.
    caret_ = {};
  }
  if (field == nullptr) return;

  // The caret's place depends on the layout, which must be current before it is read.
  scene_.UpdateLayout();
  const CanvasView view = ViewOf(window_);
  const Rect onCanvas = field->CaretRect();
  const Vec2 corner = view.ToOutput({onCanvas.x, onCanvas.y});
  const Rect caret{corner.x, corner.y, 1, onCanvas.height * view.Scale()};
  // An unmoved caret needs no further call to SDL.
  if (std::exchange(caret_, caret) == caret) return;
  const SDL_Rect area{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, static_cast<int>(caret.height)};
  SDL_SetTextInputRect(&area);
}

// SDL reports the first finger on a touch screen as the left mouse button.
void WindowInput::HandlePointer(const SDL_Event& event) {
  InputRouter& input = scene_.Input();
  const auto moveTo = [this](int x, int y) {
    // Also remembers the position, which wheel events use because they are passed on without one
    // of their own.
    return pointer_ = ViewOf(window_).ToCanvas({static_cast<float>(x), static_cast<float>(y)});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(moveTo(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(moveTo(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(moveTo(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(pointer_, event.wheel.preciseY);
      break;
    case SDL_WINDOWEVENT:
      // The button may be released while another window has the focus, so a press in progress is
      // dropped.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelPointer();
      break;
    default:
      break;
  }
}

void WindowInput::HandleKeyboard(const SDL_Event& event, InputField& field) {
  switch (event.type) {
    case SDL_TEXTINPUT:
      field.Type(event.text.text);
      break;
    case SDL_TEXTEDITING:
      field.Compose(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      field.Compose(event.editExt.text != nullptr ? event.editExt.text : "");
      break;
    case SDL_KEYDOWN:
      // Neither V nor Insert is in the bindings below, so pasting does not also press an editing
      // key.
      if (IsPaste(event.key.keysym)) field.Type(application_.Clipboard());
      for (const KeyBinding& binding : kKeyBindings) {
        if (binding.code == event.key.keysym.sym) field.Press(binding.key);
      }
      break;
    default:
      break;
  }
}

}  // namespace Halvenor
