#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/event.h"
#include "platform/routine.h"
#include "platform/scheduler.h"

namespace Halvenor {

class Button;
class Scene;
class SceneObject;

/// Behaviour attached to a scene object with `SceneObject::Add`. It is enabled exactly while its object is active in
/// the hierarchy. Being disabled ends its listeners and stops its routines, so a window binds in `OnEnable` and never
/// unbinds:
///
///     void CavePanel::OnEnable() {
///       OnClick(parts_.closeButton, [this] { Hide(); });
///       if (parts_.dialog != nullptr) Listen(parts_.dialog->rerollRequested, [this] { Reroll(); });
///       Refresh();
///     }
class Component {
 public:
  explicit Component(SceneObject& object) : object_(object) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return object_; }
  Scene& GetScene() const;
  /// Whether the object and all objects above it are active.
  bool IsVisible() const;
  /// Shows or hides the object. It is safe from inside the object's own click handler or routine.
  void SetActive(bool active) const;

 protected:
  virtual void OnEnable() {}
  /// Runs after the listeners and routines have ended. It does not run when the whole scene is torn down.
  virtual void OnDisable() {}
  /// Adds a like component to a copy of the object, whose children have been copied already. By default a component is
  /// left out of copies.
  virtual void CopyTo(SceneObject& /*copy*/) const {}

  /// Calls `handler` for the event until this component is disabled.
  template <typename... Args, typename Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    subscriptions_ += event.Subscribe(std::move(handler));
  }
  /// Calls `handler` for each click until this component is disabled. A missing button is skipped.
  void OnClick(Button* button, std::function<void()> handler);
  /// Runs the routine until it ends or this component is disabled. On a hidden object it does not start.
  RoutineHandle StartRoutine(Routine<> routine);

 private:
  friend class SceneObject;

  void SetEnabled(bool enabled);
  void EndListenersAndRoutines();

  SceneObject& object_;
  bool enabled_ = false;
  Subscriptions subscriptions_;
  /// Made on first use, since most components never start a routine.
  std::unique_ptr<RoutineScope> routines_;
};

}  // namespace Halvenor
