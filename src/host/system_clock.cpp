/*
 * Start-up time is a boot-clock reading less the one taken at construction; UTC comes from the
 * real-time clock, which can jump when the system time is set.
 */
#include "host/system_clock.h"

#include <ctime>

namespace Halvenor {
namespace {

Duration Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

}  // namespace

SystemClock::SystemClock() : start_(Read(CLOCK_BOOTTIME)) {}

Duration SystemClock::SinceStartup() const { return Read(CLOCK_BOOTTIME) - start_; }

std::int64_t SystemClock::UtcNowUnixSeconds() const { return ToWholeSeconds(Read(CLOCK_REALTIME)); }

}  // namespace Halvenor
