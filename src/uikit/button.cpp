/*
 * Connects a button's click event to its handler and finds its image and caption.
 */
#include "uikit/button.h"

#include <utility>

#include "uikit/image.h"
#include "uikit/label.h"
#include "uikit/scene_object.h"

namespace Halvenor {

void Button::SetAction(std::function<void()> action) { action_ = clicked.Subscribe(std::move(action)); }

Image* Button::Background() const { return Object().Get<Image>(); }

Label* Button::Caption() const { return Object().GetInChildren<Label>(); }

void Button::Operate(Vec2 /*point*/) { clicked.Raise(); }

// Carries over only whether the button is interactable; the copy needs its own action.
void Button::CopyTo(SceneObject& copy) const { copy.Add<Button>().SetInteractable(IsInteractable()); }

}  // namespace Halvenor
