/*
 * Holds the scroll position in offset_, which Arrange turns into the content's place at each
 * layout. Jumps store the offset they want unclamped and leave the limits to that layout, while
 * drags, wheel notches and glides go through MoveBy, which clamps against the present heights. A
 * drag must begin with BeginDrag, since Drag and EndDrag read the samples that it starts, and
 * EndDrag may hand its speed to the Glide routine.
 */
#include "uikit/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "uikit/scene.h"

namespace Halvenor {
namespace {

constexpr float kLinesPerNotch = 3;

/// A flick's speed is taken over the last moments of the drag.
constexpr Duration kLongestFlick = 100ms;
constexpr Duration kShortestFlick = 10ms;
/// In pixels a second.
constexpr float kRestingSpeed = 30;
constexpr float kCatchingSpeed = 200;
constexpr float kSpeedLeftAfterASecond = 0.05F;

constexpr float kIndicatorWidth = 6;
constexpr float kShortestIndicator = 48;

}  // namespace

ScrollView::ScrollView(SceneObject& object, SceneObject& content, const ScrollStyle& style)
    : Widget(object), content_(content), viewport_(*content.Parent()), style_(style) {
  viewport_.SetMask(true);
}

void ScrollView::ScrollToTop() { JumpTo(0); }

void ScrollView::ScrollToBottom() { JumpTo(std::numeric_limits<float>::max()); }

void ScrollView::Reveal(const Rect& rect) {
  const Rect view = viewport_.Bounds();
  // In a view from 100 to 500, a rectangle from 550 to 600 scrolls by min(450, 100) = 100, and one
  // from 50 to 90 by -50. When it is taller than the view, its top wins.
  JumpTo(offset_ + std::min(rect.y - view.y, std::max(0.0F, rect.Bottom() - view.Bottom())));
}

bool ScrollView::BeginDrag(float pointerY) {
  // velocity_ outlives its glide, so a glide must also be running, and this is asked before Stop.
  const bool wasFast = glide_.Running() && std::abs(velocity_) > kCatchingSpeed;
  glide_.Stop();
  recentDrag_ = {{GetScene().GetClock().SinceStartup(), pointerY}};
  return wasFast;
}

void ScrollView::Drag(float pointerY) {
  MoveBy(recentDrag_.back().pointerY - pointerY);
  const Duration now = GetScene().GetClock().SinceStartup();
  // The sample just added has age zero, so the trimming below never empties the queue.
  recentDrag_.push_back({now, pointerY});
  while (now - recentDrag_.front().time > kLongestFlick) recentDrag_.pop_front();
}

void ScrollView::EndDrag() {
  // A press without a drag has a span of zero, which must not reach the division.
  const Duration span = recentDrag_.back().time - recentDrag_.front().time;
  if (!style_.inertia || span < kShortestFlick) return;
  velocity_ = (recentDrag_.front().pointerY - recentDrag_.back().pointerY) / ToSeconds(span);
  glide_ = StartRoutine(Glide());
}

void ScrollView::Wheel(float notches) {
  glide_.Stop();
  MoveBy(-notches * kLinesPerNotch * style_.sensitivity);
}

void ScrollView::Arrange() {
  offset_ = std::clamp(offset_, 0.0F, MaxOffset());
  Placement resting = content_.GetPlacement();
  // Measures where the content would lie unscrolled, so that offset 0 puts its top at the
  // viewport's top whatever its anchors and pivot.
  resting.position.y = 0;
  const Rect view = viewport_.Bounds();
  content_.SetPosition({resting.position.x, resting.Within(view).y - view.y + offset_});
}

void ScrollView::DrawOver(const Painter& painter, const Rect& /*bounds*/) const {
  const float maxOffset = MaxOffset();
  if (maxOffset < 1) return;
  const Rect view = viewport_.Bounds();
  const float length = std::max(kShortestIndicator, view.height * view.height / (view.height + maxOffset));
  const float top = view.y + (view.height - length) * offset_ / maxOffset;
  painter.Draw(BoxShape{.rect = {view.Right() - kIndicatorWidth, top, kIndicatorWidth, length},
                        .topColor = style_.indicatorColor,
                        .cornerRadius = kIndicatorWidth / 2});
}

float ScrollView::MaxOffset() const { return std::max(0.0F, content_.Bounds().height - viewport_.Bounds().height); }

void ScrollView::JumpTo(float offset) {
  glide_.Stop();
  offset_ = offset;
  if (IsVisible()) GetScene().Invalidate();
}

bool ScrollView::MoveBy(float distance) {
  const float maxOffset = MaxOffset();
  // A jump may have left offset_ far beyond the end, where a small step back would be lost in
  // rounding.
  const float wanted = std::min(offset_, maxOffset) + distance;
  offset_ = std::clamp(wanted, 0.0F, maxOffset);
  GetScene().Invalidate();
  return offset_ == wanted;
}

Routine<> ScrollView::Glide() {
  while (std::abs(velocity_) > kRestingSpeed) {
    const Duration frame = co_await NextFrame();
    const float seconds = ToSeconds(frame);
    // Raising to the elapsed time makes the slowdown independent of the frame rate.
    velocity_ *= std::pow(kSpeedLeftAfterASecond, seconds);
    if (!MoveBy(velocity_ * seconds)) co_return;
  }
}

}  // namespace Halvenor
