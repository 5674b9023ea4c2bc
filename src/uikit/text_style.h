#pragma once

#include <cstdint>

#include "uikit/color.h"

namespace Halvenor {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic };

enum class Alignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// A line is this many times as high as its largest glyph's size.
inline constexpr float kLineHeight = 1.15F;

struct TextStyle {
  int size = 30;
  FontStyle font = FontStyle::Normal;
  Alignment alignment = Alignment::MiddleCenter;
  Color color = kBlack;
  /// Breaks lines at the width of the box; otherwise they run past its sides.
  bool wrap = true;
  /// Drops the lines below the box, though never the first; otherwise they run past it.
  bool truncate = true;
  /// When above 0, the text shrinks from `size` to no less than this until it fits its box.
  int bestFitMinSize = 0;
  /// Obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<size=N>` tags.
  bool richText = true;
  /// The colour of a rounded plate behind the text, just large enough for it.
  Color plate = kTransparent;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Halvenor
