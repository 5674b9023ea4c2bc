#pragma once

#include "uikit/color.h"

namespace Halvenor {

/// The colours of floating messages, as the player sees them: success, failure and neutral.
inline constexpr Color kShownSuccess{0.28F, 1, 0.36F, 1};
inline constexpr Color kShownFailure{1, 0.2F, 0.16F, 1};
inline constexpr Color kShownNeutral{1, 0.92F, 0.64F, 1};

}  // namespace Halvenor
