#pragma once

#include "uikit/text_style.h"

namespace Halvenor {

/// What text layout needs to know of the host's font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  /// How far the pen moves past a character, as a fraction of the font size.
  virtual float Advance(char32_t character, FontStyle font) = 0;
};

}  // namespace Halvenor
