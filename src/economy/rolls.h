#pragma once

#include <span>
#include <vector>

#include "catalog/materials.h"
#include "platform/random.h"

namespace Halvenor {

/// The distinct pick: removes one of `remaining`, which is not empty, and gives it.
template <typename T>
T TakeRandom(Random& random, std::vector<T>& remaining) {
  const auto picked = remaining.begin() + static_cast<std::ptrdiff_t>(random.Index(remaining.size()));
  T value = std::move(*picked);
  remaining.erase(picked);
  return value;
}

/// Shares `total` among all of `pool`, in its order: one each when there is enough, the rest by random weights. The
/// shares add up to `total` exactly, and some may be 0.
std::vector<MaterialAmount> SplitRandomly(Random& random, std::span<const Material> pool, std::int64_t total);

}  // namespace Halvenor
