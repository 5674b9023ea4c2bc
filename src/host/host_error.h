#pragma once

#include <stdexcept>

namespace Halvenor {

/// The machine lacks something that the game needs. The message is one line that tells the player what.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Halvenor
