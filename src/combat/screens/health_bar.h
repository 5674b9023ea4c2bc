#pragma once

#include <cstdint>
#include <string_view>

#include "uikit/runtime_ui.h"

namespace Halvenor {

inline constexpr Color kHealthBarRed{0.88F, 0.06F, 0.04F, 0.9F};

/// One side's life, as a text and as a bar that fills its parent from the left. Either part may be missing.
struct HealthBar {
  Label* lifeText = nullptr;
  Image* fillImage = nullptr;

  /// `suffix` follows the numbers in the text.
  void Show(std::int64_t life, std::int64_t maxLife, std::string_view suffix = {}) const;
};

}  // namespace Halvenor
