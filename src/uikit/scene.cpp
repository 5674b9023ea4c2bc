/*
 * Walks the object tree to arrange, hit-test and paint it. Hit tests and drawing first bring the
 * layout up to date, then carry the bounds down the recursion from kCanvas. Painting goes back to
 * front and hit tests front to back, so the pointer finds what lies on top.
 */
#include "uikit/scene.h"

#include <algorithm>

namespace Halvenor {
namespace {

// Children come first, so a widget that measures them sees them already arranged.
void Arrange(const SceneObject& object) {
  if (!object.IsActive()) return;
  for (const auto& child : object.Children()) Arrange(*child);
  for (Widget* widget : object.Widgets()) widget->Arrange();
}

SceneObject* FindHit(SceneObject& object, const Rect& parentBounds, Vec2 point) {
  if (!object.IsActive()) return nullptr;
  const Rect bounds = object.GetPlacement().Within(parentBounds);
  const bool inside = bounds.Contains(point);
  if (object.IsMask() && !inside) return nullptr;

  const auto children = object.Children();
  for (std::size_t index = children.size(); index-- > 0;) {
    if (SceneObject* hit = FindHit(*children[index], bounds, point)) return hit;
  }
  // Reached only when no child was hit. A child may stick out of its parent and still be hit,
  // unless the parent is a mask.
  return inside && std::ranges::any_of(object.Widgets(), &Widget::CatchesPointer) ? &object : nullptr;
}

void Paint(const SceneObject& object, const Rect& parentBounds, Painter painter) {
  if (!object.IsActive() || object.Alpha() <= 0) return;
  const Rect bounds = object.GetPlacement().Within(parentBounds);
  const bool onScreen = !Intersection(bounds, painter.Clip()).IsEmpty();

  painter.Fade(object.Alpha());
  for (const Widget* widget : object.Widgets()) widget->Prepare(painter);
  if (onScreen) {
    for (const Widget* widget : object.Widgets()) widget->Draw(painter, bounds);
  }

  // A separate copy, so that a mask clips the children but not this object's own DrawOver.
  Painter childPainter = painter;
  if (object.IsMask()) childPainter.ClipTo(bounds);
  for (const auto& child : object.Children()) Paint(*child, bounds, childPainter);

  if (onScreen) {
    for (const Widget* widget : object.Widgets()) widget->DrawOver(painter, bounds);
  }
}

}  // namespace

Scene::Scene(Scheduler& scheduler, const Clock& clock, FontMetrics& fonts)
    : scheduler_(scheduler), clock_(clock), fonts_(fonts), input_(*this), root_(*this, nullptr, "", {}) {}

// A routine's locals may refer to any component, so all routines end before the first component does.
Scene::~Scene() { root_.EndListenersAndRoutines(); }

void Scene::UpdateLayout() {
  if (!needsLayout_) return;
  Arrange(root_);
  // Cleared last, because widgets that move objects while arranging set it again through
  // Invalidate.
  needsLayout_ = false;
}

SceneObject* Scene::HitTest(Vec2 point) {
  UpdateLayout();
  return kCanvas.Contains(point) ? FindHit(root_, kCanvas, point) : nullptr;
}

DrawList Scene::Draw() {
  UpdateLayout();
  DrawList list;
  Paint(root_, kCanvas, Painter(list));
  needsDraw_ = false;
  return list;
}

void Scene::NoteFramePresented() {
  // Cleared before the event, so that a change made by a handler still asks for a new frame.
  needsDraw_ = false;
  framePresented.Raise();
}

}  // namespace Halvenor
