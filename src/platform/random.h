#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

namespace Halvenor {

/// The dice of the game's rules. Keys and identifiers come from `SecureRandomBytes` instead.
class Random {
 public:
  virtual ~Random() = default;

  /// A uniform integer from `min` to `max`, both included. `min` must not exceed `max`.
  virtual std::int64_t Between(std::int64_t min, std::int64_t max) = 0;

  /// A uniform position in a collection of `count` things, at least one.
  std::size_t Index(std::size_t count) {
    return static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(count) - 1));
  }
};

/// The same seed gives the same rolls on every machine.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::int64_t Between(std::int64_t min, std::int64_t max) override;

 private:
  std::uint64_t NextBits();

  std::uint64_t state_;
};

/// True `percent` times in a hundred. A chance that is certain or impossible draws nothing.
bool RollPercent(Random& random, std::int64_t percent);

/// The row whose running `weight` first exceeds one draw below the total, which must be positive.
template <typename Rows, typename Weight>
const auto& RollWeighted(Random& random, const Rows& rows, Weight weight) {
  std::int64_t total = 0;
  for (const auto& row : rows) total += std::invoke(weight, row);
  std::int64_t draw = random.Between(0, total - 1);
  auto row = std::begin(rows);
  while ((draw -= std::invoke(weight, *row)) >= 0) ++row;
  return *row;
}

}  // namespace Halvenor
