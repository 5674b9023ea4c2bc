#pragma once

#include <cmath>
#include <cstdint>

#include "base/arithmetic.h"

// Costs and stats that grow by a factor a step. These are the only amounts that pass through floating point.
namespace Halvenor {

/// `base` grown `steps` times by `factor`.
inline double Grow(std::int64_t base, double factor, int steps) {
  return static_cast<double>(base) * std::pow(factor, steps);
}

/// A value of at least 0 rounded down, or `kMaxAmount` when it is beyond that.
inline std::int64_t FloorCapped(double value) {
  return value >= 0x1p63 ? kMaxAmount : static_cast<std::int64_t>(value);
}

inline std::int64_t CeilCapped(double value) { return FloorCapped(std::ceil(value)); }

/// `amount` raised by `percent`. An amount too large to multiply counts as the largest there is.
constexpr std::int64_t ApplyPercentBonus(std::int64_t amount, int percent) {
  if (amount <= 0 || percent <= 0) return NonNegative(amount);
  const std::int64_t factor = std::int64_t{100} + percent;
  return amount > kMaxAmount / factor ? kMaxAmount : amount * factor / 100;
}

}  // namespace Halvenor
