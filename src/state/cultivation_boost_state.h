#pragma once

#include <array>
#include <string_view>

#include "base/clamped.h"
#include "base/lookup.h"
#include "catalog/tool_ids.h"

namespace Halvenor {

struct CultivationBoostCard {
  std::string_view itemId;
  int multiplier;
};

inline constexpr auto kCultivationBoostCards = std::to_array<CultivationBoostCard>({
    {.itemId = kCultivationBoost10xCardItemId, .multiplier = 10},
    {.itemId = kCultivationBoost30xCardItemId, .multiplier = 30},
    {.itemId = kCultivationBoost50xCardItemId, .multiplier = 50},
    {.itemId = kCultivationBoost100xCardItemId, .multiplier = 100},
});

/// The last boost used, which stays stored after it has run out. Both values are 0 when there is none.
class CultivationBoostState {
 public:
  static bool IsSupportedMultiplier(int multiplier) {
    return FindRow(kCultivationBoostCards, &CultivationBoostCard::multiplier, multiplier) != nullptr;
  }

  int Multiplier() const { return multiplier_; }
  std::int64_t ExpireUnixSeconds() const { return expireUnixSeconds_; }

  /// A multiplier that no card has clears the boost.
  void SetCultivationBoost(int multiplier, std::int64_t expireUnixSeconds) {
    multiplier_ = IsSupportedMultiplier(multiplier) ? multiplier : 0;
    expireUnixSeconds_ = multiplier_ > 0 ? expireUnixSeconds : 0;
  }

  bool operator==(const CultivationBoostState&) const = default;

 private:
  int multiplier_ = 0;
  Amount expireUnixSeconds_;
};

}  // namespace Halvenor
