#pragma once

#include "platform/application.h"
#include "uikit/scene.h"

struct SDL_Window;
union SDL_Event;

namespace Halvenor {

/// Hands a window's mouse, touch, keyboard and input-method events to a scene.
class WindowInput {
 public:
  WindowInput(SDL_Window& window, Scene& scene, const Application& application)
      : window_(window), scene_(scene), application_(application) {}

  void Handle(const SDL_Event& event);
  /// Keeps the input method on only while a field has the focus, with its candidates at the caret.
  void FollowFocus();

 private:
  void HandlePointer(const SDL_Event& event);
  void HandleKeyboard(const SDL_Event& event, InputField& field);

  SDL_Window& window_;
  Scene& scene_;
  const Application& application_;
  Vec2 pointer_;
  /// Only compared, since the field may be gone.
  const InputField* editedField_ = nullptr;
  Rect caret_;
};

}  // namespace Halvenor
