/*
 * Plays one message at a time on its object: Play sets the label and starts Rise, which lifts and
 * fades it frame by frame, then deactivates it.
 */
#include "shell/floating_text.h"

#include "uikit/label.h"
#include "uikit/scene_object.h"

namespace Halvenor {
namespace {

constexpr Duration kDuration = 1100ms;
constexpr float kRiseDistance = 90;

}  // namespace

void FloatingText::Play(std::string_view message, Color textColor) {
  if (auto* label = Object().Get<Label>()) {
    label->SetText(message);
    label->SetColor(textColor);
    label->Restyle().font = FontStyle::Bold;
  }
  // A reused object may still be rising, and the old routine would hide the new message early.
  routine_.Stop();
  SetActive(true);
  routine_ = StartRoutine(Rise());
}

void FloatingText::CopyTo(SceneObject& copy) const { copy.Add<FloatingText>(); }

Routine<> FloatingText::Rise() {
  Duration elapsed{};
  while (elapsed < kDuration) {
    Object().SetAlpha(1 - ToSeconds(elapsed) / ToSeconds(kDuration));
    const Duration frameTime = co_await NextFrame();
    elapsed += frameTime;
    // Read afresh each frame, so a lift from outside is kept. A 110 ms frame adds 9 units and
    // brings alpha from 1 to 0.9.
    const Vec2 position = Object().GetPlacement().position;
    Object().SetPosition({position.x, position.y + kRiseDistance * ToSeconds(frameTime) / ToSeconds(kDuration)});
  }
  SetActive(false);
}

}  // namespace Halvenor
