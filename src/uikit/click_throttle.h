#pragma once

#include <string_view>

#include "platform/clock.h"

namespace Halvenor {

inline constexpr Duration kMutationClickThrottle = 350ms;
inline constexpr std::string_view kActionTooFastMessage = "操作太快，请稍后";

/// Spaces out the state-changing clicks of one window.
class ClickThrottle {
 public:
  explicit ClickThrottle(const Clock& clock) : clock_(clock) {}

  /// Accepts a click unless it follows the last accepted one too soon. A refusal does not lengthen the wait.
  bool TryBeginMutationClick() {
    const Duration now = clock_.SinceStartup();
    if (now < nextMutationClickRealtime_) return false;
    nextMutationClickRealtime_ = now + kMutationClickThrottle;
    return true;
  }

 private:
  const Clock& clock_;
  Duration nextMutationClickRealtime_{};
};

}  // namespace Halvenor
