#pragma once

#include <algorithm>
#include <cstdint>

#include "base/arithmetic.h"

namespace Halvenor {

/// A number that cannot leave `Min`..`Max`: whatever is written to it is clamped. It reads as a plain `T`.
template <typename T, T Min, T Max>
class Clamped {
 public:
  constexpr Clamped() = default;
  constexpr Clamped(std::int64_t value) : value_(Clamp(value)) {}

  constexpr operator T() const { return value_; }
  constexpr T Value() const { return value_; }

  constexpr Clamped& operator+=(std::int64_t amount) { return *this = Clamp(Int128{value_} + amount); }
  constexpr Clamped& operator-=(std::int64_t amount) { return *this = Clamp(Int128{value_} - amount); }

 private:
  static constexpr T Clamp(Int128 value) { return static_cast<T>(std::clamp<Int128>(value, Min, Max)); }

  T value_ = Clamp(0);
};

/// A currency, counter or time stamp: never negative, and it stops at `kMaxAmount`.
using Amount = Clamped<std::int64_t, 0, kMaxAmount>;

/// A whole percent from 0 to `Cap`.
template <int Cap = 100>
using Percent = Clamped<int, 0, Cap>;

}  // namespace Halvenor
