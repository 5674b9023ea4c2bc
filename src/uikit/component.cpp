/*
 * Ties a component's click handlers and routines to its enabled state.
 */
#include "uikit/component.h"

#include "uikit/button.h"
#include "uikit/scene.h"

namespace Halvenor {

Scene& Component::GetScene() const { return object_.GetScene(); }

bool Component::IsVisible() const { return object_.IsVisible(); }

void Component::SetActive(bool active) const { object_.SetActive(active); }

void Component::OnClick(Button* button, std::function<void()> handler) {
  if (button != nullptr) Listen(button->clicked, std::move(handler));
}

RoutineHandle Component::StartRoutine(Routine<> routine) {
  // A hidden component starts nothing and returns an empty handle.
  if (!IsVisible()) return {};
  if (!routines_) routines_ = std::make_unique<RoutineScope>(GetScene().GetScheduler());
  return routines_->Start(std::move(routine));
}

void Component::SetEnabled(bool enabled) {
  // Repeating the current state must not run the hooks again.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    OnEnable();
  } else {
    // Runs before `OnDisable`, so the hook finds the routines already stopped.
    EndListenersAndRoutines();
    OnDisable();
  }
}

void Component::EndListenersAndRoutines() {
  subscriptions_.Clear();
  if (routines_) routines_->StopAll();
}

}  // namespace Halvenor
