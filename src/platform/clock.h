#pragma once

#include <chrono>
#include <cstdint>

namespace Halvenor {

using namespace std::chrono_literals;

/// A span of game time. Whole ticks, so that a simulated day adds up exactly.
using Duration = std::chrono::microseconds;

constexpr float ToSeconds(Duration duration) { return std::chrono::duration<float>(duration).count(); }
constexpr std::int64_t ToWholeSeconds(Duration duration) { return duration / 1s; }

/// The device's two clocks. Both may be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Real time since the game started. It never goes back.
  virtual Duration SinceStartup() const = 0;

  /// The wall clock, which the player can set to anything.
  virtual std::int64_t UtcNowUnixSeconds() const = 0;
};

}  // namespace Halvenor
