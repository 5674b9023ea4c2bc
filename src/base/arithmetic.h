#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Halvenor {

/// Holds any product of two amounts exactly.
__extension__ using Int128 = __int128;

inline constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

/// The value of type `T` that is nearest to `value`.
template <typename T = std::int64_t>
constexpr T Saturate(Int128 value) {
  return static_cast<T>(std::clamp<Int128>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// `value`, or 0 when it is negative.
constexpr std::int64_t NonNegative(std::int64_t value) { return std::max<std::int64_t>(0, value); }

/// The sum of two amounts: a negative one counts as 0, and the result stops at `kMaxAmount`.
constexpr std::int64_t AddCapped(std::int64_t left, std::int64_t right) {
  return Saturate(Int128{NonNegative(left)} + NonNegative(right));
}

/// The product of two amounts: a negative one counts as 0, and the result stops at `kMaxAmount`.
constexpr std::int64_t MultiplyCapped(std::int64_t left, std::int64_t right) {
  return Saturate(Int128{NonNegative(left)} * NonNegative(right));
}

/// `value * numerator / denominator`, truncated toward zero and saturated only after the division.
constexpr std::int64_t Scale(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  std::int64_t product = 0;
  // A 64-bit division is several times cheaper, and nearly every product fits.
  if (denominator > 0 && !__builtin_mul_overflow(value, numerator, &product)) return product / denominator;
  return Saturate(Int128{value} * numerator / denominator);
}

/// `value` limited to 0..`max`.
constexpr int ClampPercent(std::int64_t value, int max) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::max(0, max)));
}

}  // namespace Halvenor
