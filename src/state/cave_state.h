#pragma once

#include "base/clamped.h"

namespace Halvenor {

/// The cave's spirit and its clock.
struct CaveState {
  Percent<> spiritRate;
  Amount spiritRerollCount;
  /// Server time; 0 until the first claim starts the clock.
  Amount lastClaimUnixSeconds;

  bool operator==(const CaveState&) const = default;
};

}  // namespace Halvenor
