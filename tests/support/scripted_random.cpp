/*
 * Plays back a queue of draws and reports misuse as a non-fatal failure, still returning a value
 * so the code under test can go on.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Halvenor {

std::int64_t ScriptedRandom::Between(std::int64_t min, std::int64_t max) {
  if (draws_.empty()) {
    ADD_FAILURE() << "an unexpected draw in " << min << ".." << max;
    return min;
  }
  const std::int64_t draw = draws_.front();
  draws_.pop_front();
  EXPECT_TRUE(draw >= min && draw <= max) << draw << " is outside " << min << ".." << max;
  // A scripted 7 asked for in 1..5 yields 5.
  return std::clamp(draw, min, max);
}

}  // namespace Halvenor
