#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "shell/floating_text.h"

namespace Halvenor {

inline constexpr Color kSuccessFloatingTextColor{0.28F, 1, 0.36F, 1};
inline constexpr Color kFailureFloatingTextColor{1, 0.2F, 0.16F, 1};
inline constexpr Color kNeutralFloatingTextColor{1, 0.92F, 0.64F, 1};

constexpr Color OutcomeColor(bool succeeded) {
  return succeeded ? kSuccessFloatingTextColor : kFailureFloatingTextColor;
}

/// How the game reports every result: at most three messages at once, the oldest giving way.
class FloatingMessages {
 public:
  /// The messages are copies of the hidden `floatingTextTemplate`, and the only children of `root`. Without either,
  /// nothing is shown.
  FloatingMessages(const FloatingText* floatingTextTemplate = nullptr, SceneObject* root = nullptr)
      : template_(floatingTextTemplate), root_(root) {}

  void ShowFloatingText(std::string_view message, Color textColor) const;
  void ShowSuccess(std::string_view message) const { ShowFloatingText(message, kSuccessFloatingTextColor); }
  void ShowFailure(std::string_view message) const { ShowFloatingText(message, kFailureFloatingTextColor); }
  void ShowOutcome(bool succeeded, std::string_view message) const {
    ShowFloatingText(message, OutcomeColor(succeeded));
  }

  /// Calls `then` once the next frame has reached the screen, with whether `message` was on it; never, should no frame
  /// come, or nothing be shown at all. Dropping the subscription forgets it.
  [[nodiscard]] Subscription AfterNextFrame(std::string message, std::function<void(bool shown)> then) const;

 private:
  SceneObject& GetFloatingText() const;

  const FloatingText* template_;
  SceneObject* root_;
};

}  // namespace Halvenor
