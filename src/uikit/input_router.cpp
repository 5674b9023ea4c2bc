#include "uikit/input_router.h"

#include <cmath>
#include <utility>

#include "uikit/input_field.h"
#include "uikit/scene.h"
#include "uikit/scroll_view.h"

namespace Halvenor {
namespace {

/// A finger or mouse that moves less than this is still tapping.
constexpr float kDragThreshold = 20;

Widget* FindClickTaker(const SceneObject* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (Widget* widget : object->Widgets()) {
      if (widget->TakesClicks()) return widget;
    }
  }
  return nullptr;
}

}  // namespace

void InputRouter::PointerDown(Vec2 point) {
  CancelPointer();
  // The edit ends first, since its handler may change what lies under the pointer.
  if (focused_ != nullptr && FindClickTaker(scene_.HitTest(point)) != focused_) SetFocus(nullptr);

  hit_ = scene_.HitTest(point);
  if (hit_ == nullptr) return;
  pressPoint_ = point;
  overPressed_ = true;
  scrollView_ = hit_->GetInParents<ScrollView>();
  // A press that catches a gliding view only stops it.
  const bool caughtGlide = scrollView_ != nullptr && scrollView_->BeginDrag(point.y);
  pressed_ = caughtGlide ? nullptr : FindClickTaker(hit_);
  scene_.Invalidate();
}

void InputRouter::PointerMove(Vec2 point) {
  if (hit_ == nullptr) return;
  const float distance = std::hypot(point.x - pressPoint_.x, point.y - pressPoint_.y);
  if (scrollView_ != nullptr && !dragging_ && distance > kDragThreshold) {
    dragging_ = true;
    pressed_ = nullptr;
    scene_.Invalidate();
  }
  if (dragging_) {
    scrollView_->Drag(point.y);
    return;
  }
  const bool over = scene_.HitTest(point) == hit_;
  if (std::exchange(overPressed_, over) != over) scene_.Invalidate();
}

void InputRouter::PointerUp(Vec2 point) {
  PointerMove(point);
  if (dragging_) scrollView_->EndDrag();
  Widget* clicked = overPressed_ ? pressed_ : nullptr;
  CancelPointer();
  if (clicked != nullptr) clicked->HandleClick(point);
}

void InputRouter::CancelPointer() {
  if (pressed_ != nullptr) scene_.Invalidate();
  hit_ = nullptr;
  pressed_ = nullptr;
  scrollView_ = nullptr;
  dragging_ = false;
}

void InputRouter::Wheel(Vec2 point, float notches) {
  const SceneObject* hit = scene_.HitTest(point);
  if (auto* view = hit != nullptr ? hit->GetInParents<ScrollView>() : nullptr) view->Wheel(notches);
}

void InputRouter::SetFocus(InputField* field) {
  if (focused_ == field) return;
  scene_.Invalidate();
  if (InputField* previous = std::exchange(focused_, field)) previous->EndEditing();
}

void InputRouter::ForgetHiddenObjects() {
  // A list that refills itself under a dragging finger goes on scrolling.
  if (dragging_) hit_ = &scrollView_->Object();
  if (hit_ != nullptr && !hit_->IsVisible()) CancelPointer();
  if (focused_ != nullptr && !focused_->IsVisible()) SetFocus(nullptr);
}

}  // namespace Halvenor
