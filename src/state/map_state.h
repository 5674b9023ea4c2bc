#pragma once

#include <climits>

#include "base/clamped.h"
#include "catalog/map_config.h"

namespace Halvenor {

/// The sect being fought, and how many of its enemies are left.
struct MapState {
  Clamped<int, 0, INT_MAX> currentIndex;
  /// False until `remainingCounts` has been filled from the table.
  bool progressInitialized = false;
  PerMapEnemyRole<Amount> remainingCounts;

  /// Brings the index into the table and fills the counts of a sect that has not been entered yet.
  void EnsureMapState(const MapConfig& config);

  bool IsCurrentMapCleared(const MapConfig& config);

  /// False at the last sect and while enemies are left.
  bool TryMoveToNextMap(const MapConfig& config);

  bool operator==(const MapState&) const = default;
};

}  // namespace Halvenor
