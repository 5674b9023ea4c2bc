#pragma once

#include <cstdint>

namespace Halvenor {

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// The calendar date at UTC+8 as the number yyyyMMdd, by which the daily limits reset. 0 for a time that is unknown
/// (0 or less) or beyond the year 9999.
int BeijingDateKey(std::int64_t unixSeconds);

}  // namespace Halvenor
