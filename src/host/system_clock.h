#pragma once

#include "platform/clock.h"

namespace Halvenor {

/// The machine's clocks. The time since start-up goes on while the machine sleeps, as the server's does.
class SystemClock final : public Clock {
 public:
  SystemClock();

  Duration SinceStartup() const override;
  std::int64_t UtcNowUnixSeconds() const override;

 private:
  Duration start_;
};

}  // namespace Halvenor
