#pragma once

#include "base/arithmetic.h"
#include "platform/clock.h"

namespace Halvenor {

/// The server's time, carried forward from its last answer by real time. Setting the device's clock does not move it.
class ServerClock {
 public:
  explicit ServerClock(const Clock& clock) : clock_(clock) {}

  /// 0 while no answer is cached.
  std::int64_t GetEstimatedServerUnixSeconds() const {
    if (cachedServerUnixSeconds_ == 0) return 0;
    return AddCapped(cachedServerUnixSeconds_, ToWholeSeconds(clock_.SinceStartup() - cachedServerRealtime_));
  }

  /// An answer older than the estimate does not move it back.
  void CacheServerTime(std::int64_t serverUnixSeconds) {
    cachedServerUnixSeconds_ = std::max(serverUnixSeconds, GetEstimatedServerUnixSeconds());
    cachedServerRealtime_ = clock_.SinceStartup();
  }

  void Clear() { cachedServerUnixSeconds_ = 0; }

 private:
  const Clock& clock_;
  std::int64_t cachedServerUnixSeconds_ = 0;
  Duration cachedServerRealtime_{};
};

}  // namespace Halvenor
