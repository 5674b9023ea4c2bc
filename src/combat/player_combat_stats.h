#pragma once

#include <cstdint>

#include "base/arithmetic.h"
#include "base/clamped.h"
#include "catalog/combat_percents.h"

namespace Halvenor {

/// The stats of one side of a battle, the enemy's as well as the player's.
struct PlayerCombatStats {
  Amount life;
  Amount physicalAttack;
  Amount physicalDefense;
  /// The two magic stats count only toward a judgement.
  Amount magicAttack;
  Amount magicDefense;
  CappedPercents percents;
  /// Damage is multiplied by one more than this.
  Amount holyPower;

  bool operator==(const PlayerCombatStats&) const = default;
};

/// `value` raised by `percent`, truncated and saturated. A negative argument counts as 0.
constexpr std::int64_t ApplyPercentIncrease(std::int64_t value, std::int64_t percent) {
  return Scale(NonNegative(value), AddCapped(100, percent), 100);
}

/// `value` lowered by `percent`, truncated and never below 0. A negative argument counts as 0.
constexpr std::int64_t ApplyPercentDecrease(std::int64_t value, std::int64_t percent) {
  return Scale(NonNegative(value), 100 - ClampPercent(percent, 100), 100);
}

}  // namespace Halvenor
