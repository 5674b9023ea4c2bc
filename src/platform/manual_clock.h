#pragma once

#include <atomic>

#include "platform/clock.h"

namespace Halvenor {

/// A clock that moves only when it is told to, for the driver and the tests.
class ManualClock final : public Clock {
 public:
  /// Noon of 1 June 2026 in Beijing.
  static constexpr std::int64_t kDefaultStartUnixSeconds = 1'780'286'400;

  explicit ManualClock(std::int64_t startUnixSeconds = kDefaultStartUnixSeconds)
      : startUnixSeconds_(startUnixSeconds) {}

  Duration SinceStartup() const override { return elapsed_; }
  std::int64_t UtcNowUnixSeconds() const override { return startUnixSeconds_ + ToWholeSeconds(elapsed_); }

  void Advance(Duration duration) { elapsed_ = elapsed_.load() + duration; }

 private:
  std::int64_t startUnixSeconds_;
  std::atomic<Duration> elapsed_{};
};

}  // namespace Halvenor
