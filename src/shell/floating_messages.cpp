#include "shell/floating_messages.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "uikit/label.h"
#include "uikit/scene.h"
#include "uikit/scene_object.h"

namespace Halvenor {
namespace {

constexpr std::size_t kMaxFloatingTextInstances = 3;
constexpr Vec2 kFloatingTextAnchoredPosition{0, 250};
constexpr float kStackedMessagePitch = 100;

/// Lifts the messages of this same frame, such as the error of a failed save, which the next would cover to the end.
void MakeRoom(const SceneObject& root) {
  for (const auto& instance : root.Children()) {
    if (!instance->IsActive() || instance->Alpha() < 1) continue;
    const Vec2 position = instance->GetPlacement().position;
    instance->SetPosition({position.x, position.y + kStackedMessagePitch});
  }
}

bool IsShownUnder(const SceneObject& root, std::string_view message) {
  if (!root.IsVisible()) return false;
  return std::ranges::any_of(root.Children(), [&](const auto& instance) {
    const auto* label = instance->template Get<Label>();
    return instance->IsActive() && instance->Alpha() > 0 && label != nullptr && label->Text() == message;
  });
}

}  // namespace

Subscription FloatingMessages::AfterNextFrame(std::string message, std::function<void(bool shown)> then) const {
  if (template_ == nullptr || root_ == nullptr) return {};
  auto waiting = std::make_shared<bool>(true);
  return root_->GetScene().framePresented.Subscribe(
      [root = root_, message = std::move(message), then = std::move(then), waiting] {
        if (std::exchange(*waiting, false)) then(IsShownUnder(*root, message));
      });
}

void FloatingMessages::ShowFloatingText(std::string_view message, Color textColor) const {
  if (template_ == nullptr || root_ == nullptr) return;
  MakeRoom(*root_);
  SceneObject& instance = GetFloatingText();
  instance.Place(Anchored({0.5F, 0.5F}, kFloatingTextAnchoredPosition, instance.GetPlacement().size));
  instance.BringToFront();
  if (auto* text = instance.Get<FloatingText>()) text->Play(message, textColor);
}

// The root's children are the pool. Each comes to the front when it plays, so the first is the oldest.
SceneObject& FloatingMessages::GetFloatingText() const {
  const auto pool = root_->Children();
  for (const auto& instance : pool) {
    if (!instance->IsActive()) return *instance;
  }
  if (pool.size() >= kMaxFloatingTextInstances) return *pool.front();
  SceneObject& instance = template_->Object().CopyUnder(*root_);
  instance.SetName("FloatingText");
  return instance;
}

}  // namespace Halvenor
