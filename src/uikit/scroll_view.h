#pragma once

#include <deque>

#include "uikit/widget.h"

namespace Halvenor {

struct ScrollStyle {
  /// Whether a flick keeps the content gliding.
  bool inertia = true;
  /// Pixels a line; a notch of the wheel moves three lines.
  float sensitivity = 40;
  /// The thin bar at the right edge, shown while there is something to scroll.
  Color indicatorColor{0.5F, 0.48F, 0.44F, 0.7F};
};

/// Scrolls `content` up and down behind its parent, the viewport, which it makes a mask. It never goes past either end.
class ScrollView : public Widget {
 public:
  ScrollView(SceneObject& object, SceneObject& content, const ScrollStyle& style);

  SceneObject& Content() const { return content_; }
  SceneObject& Viewport() const { return viewport_; }
  /// The style, to be changed at once: `view.Restyle().inertia = false;`.
  ScrollStyle& Restyle() { return style_; }

  /// These hold for the content's height at the next layout, so they may come before it is resized or shown.
  void ScrollToTop();
  void ScrollToBottom();
  /// Scrolls no further than is needed to show that part of the canvas.
  void Reveal(const Rect& rect);

  /// Takes hold of the content, and says whether it was gliding fast.
  bool BeginDrag(float pointerY);
  void Drag(float pointerY);
  void EndDrag();
  void Wheel(float notches);

  void Arrange() override;
  void DrawOver(const Painter& painter, const Rect& bounds) const override;
  bool CatchesPointer() const override { return true; }

 private:
  struct Sample {
    Duration time;
    float pointerY;
  };

  float MaxOffset() const;
  void JumpTo(float offset);
  /// Says whether the content went all the way.
  bool MoveBy(float distance);
  Routine<> Glide();

  SceneObject& content_;
  SceneObject& viewport_;
  ScrollStyle style_;
  /// How far the content's top lies above the viewport's.
  float offset_ = 0;
  float velocity_ = 0;
  std::deque<Sample> recentDrag_;
  RoutineHandle glide_;
};

}  // namespace Halvenor
