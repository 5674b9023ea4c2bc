#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "uikit/draw_list.h"
#include "uikit/font_metrics.h"
#include "uikit/input_router.h"
#include "uikit/scene_object.h"

namespace Halvenor {

/// The tree of everything on screen. A host feeds it input and renders its draw list whenever it has changed.
class Scene {
 public:
  Scene(Scheduler& scheduler, const Clock& clock, FontMetrics& fonts);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// Covers the canvas. Paths start below it.
  SceneObject& Root() { return root_; }
  InputRouter& Input() { return input_; }
  Scheduler& GetScheduler() const { return scheduler_; }
  const Clock& GetClock() const { return clock_; }
  FontMetrics& Fonts() const { return fonts_; }

  /// Notes that something on screen has changed. Objects and widgets call it themselves.
  void Invalidate() { needsLayout_ = needsDraw_ = true; }
  bool NeedsDraw() const { return needsDraw_; }
  /// Lets grids, fitters and scroll views catch up with the changes so far.
  void UpdateLayout();
  /// The frontmost object that catches the pointer at `point`, or null.
  SceneObject* HitTest(Vec2 point);
  DrawList Draw();
  /// A host calls this once the scene as it stands has reached the screen, drawn or, on a host without one, not: only
  /// then has the player had a chance to see it. Raises `framePresented`.
  void NoteFramePresented();
  Event<> framePresented;
  /// A host calls this between events, when no handler can be using them.
  void FreeDestroyedObjects() { destroyed_.clear(); }

 private:
  friend class SceneObject;

  Scheduler& scheduler_;
  const Clock& clock_;
  FontMetrics& fonts_;
  bool needsLayout_ = true;
  bool needsDraw_ = true;
  InputRouter input_;
  SceneObject root_;
  std::vector<std::unique_ptr<SceneObject>> destroyed_;
};

}  // namespace Halvenor
