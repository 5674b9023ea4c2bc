#pragma once

#include <deque>
#include <initializer_list>

#include "platform/random.h"

namespace Halvenor {

/// Gives the draws that it was told to, in order. A draw too many, or outside the range asked for, fails the test.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom(std::initializer_list<std::int64_t> draws = {}) : draws_(draws) {}

  std::int64_t Between(std::int64_t min, std::int64_t max) override;

  bool Exhausted() const { return draws_.empty(); }

 private:
  std::deque<std::int64_t> draws_;
};

}  // namespace Halvenor
