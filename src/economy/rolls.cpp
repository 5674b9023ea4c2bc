/*
 * Splits an amount among materials in three passes: an equal base, shares by random weight, then
 * single units for what rounding leaves.
 */
#include "economy/rolls.h"

#include <numeric>

#include "base/arithmetic.h"

namespace Halvenor {

std::vector<MaterialAmount> SplitRandomly(Random& random, std::span<const Material> pool, std::int64_t total) {
  constexpr std::int64_t kMaxWeight = 1'000'000;

  // With 10 for three materials, each gets 1 and 7 remain to share; with 2 for three, the base is
  // 0.
  const std::int64_t each = total >= std::ssize(pool) ? 1 : 0;
  std::vector<MaterialAmount> shares;
  for (const Material material : pool) shares.push_back({.material = material, .amount = each});
  const std::int64_t toShare = total - each * std::ssize(pool);
  if (toShare <= 0) return shares;

  std::vector<std::int64_t> weights(pool.size());
  // Weights start at 1, so their sum is never 0 as a divisor.
  for (std::int64_t& weight : weights) weight = random.Between(1, kMaxWeight);
  const std::int64_t totalWeight = std::reduce(weights.begin(), weights.end());

  std::int64_t remainder = toShare;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const std::int64_t share = Scale(toShare, weights[i], totalWeight);
    shares[i].amount += share;
    remainder -= share;
  }
  // Three equal weights get 2 each out of 7, and the last unit goes to a random material.
  for (; remainder > 0; --remainder) ++shares[random.Index(shares.size())].amount;
  return shares;
}

}  // namespace Halvenor
