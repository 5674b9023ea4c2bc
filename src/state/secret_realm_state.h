#pragma once

#include <climits>

#include "base/clamped.h"

namespace Halvenor {

inline constexpr int kOriginLandMaxLayer = 100;
inline constexpr int kJiukuiXianxuMaxLayer = 500;
inline constexpr int kPhantomForestDailyLimitSeconds = 1800;

/// A Beijing date as the number yyyyMMdd; 0 for none.
using DateKey = Clamped<int, 0, INT_MAX>;

/// Today's climb of one of the two daily towers.
class TowerState {
 public:
  explicit TowerState(int maxLayer) : maxLayer_(maxLayer) {}

  bool completedToday = false;
  DateKey resetDate;

  int MaxLayer() const { return maxLayer_; }
  int CurrentLayer() const { return currentLayer_; }
  void SetCurrentLayer(int layer) { currentLayer_ = std::clamp(layer, 1, maxLayer_); }

  /// Starts again from the first layer when the date is later than that of the last reset. True when it did.
  bool EnsureDailyReset(int beijingDateKey);

  /// Moves up a layer; at the top, marks the tower completed for today.
  void CompleteLayer();

  bool operator==(const TowerState&) const = default;

 private:
  int maxLayer_;
  int currentLayer_ = 1;
};

/// Today's use of the phantom forest's time.
struct PhantomForestState {
  Clamped<int, 0, kPhantomForestDailyLimitSeconds> usedSecondsToday;
  DateKey resetDate;

  int RemainingSecondsToday() const { return kPhantomForestDailyLimitSeconds - usedSecondsToday; }

  /// Gives the time back when the date is later than that of the last reset. True when it did.
  bool EnsureDailyReset(int beijingDateKey);

  /// Takes up to `seconds` of what remains, and gives what it took.
  int ConsumeBattleSeconds(std::int64_t seconds);

  bool operator==(const PhantomForestState&) const = default;
};

}  // namespace Halvenor
