#include "platform/random.h"

namespace Halvenor {

std::int64_t SeededRandom::Between(std::int64_t min, std::int64_t max) {
  const std::uint64_t count = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min) + 1;
  std::uint64_t bits = NextBits();
  if (count == 0) return static_cast<std::int64_t>(bits);

  // The few lowest draws would favour the low results.
  const std::uint64_t unfair = (0 - count) % count;
  while (bits < unfair) bits = NextBits();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % count);
}

// The SplitMix64 sequence: unlike the standard distributions, it is the same in every library.
std::uint64_t SeededRandom::NextBits() {
  state_ += 0x9E3779B97F4A7C15U;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

bool RollPercent(Random& random, std::int64_t percent) {
  return percent >= 100 || (percent > 0 && random.Between(1, 100) <= percent);
}

}  // namespace Halvenor
