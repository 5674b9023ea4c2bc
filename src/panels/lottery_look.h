#pragma once

#include "uikit/color.h"
#include "uikit/text_style.h"

/// What the parts that the lottery builds for itself have in common.
namespace Halvenor::LotteryLook {

inline constexpr Color kDialogColor{1, 0.98F, 0.92F};
inline constexpr Color kButtonColor{0.34F, 0.22F, 0.12F};
inline constexpr TextStyle kDialogTitle{.size = 42, .font = FontStyle::Bold};

}  // namespace Halvenor::LotteryLook
