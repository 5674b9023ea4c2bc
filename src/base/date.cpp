/*
 * Finds the calendar day by shifting the time eight hours.
 */
#include "base/date.h"

#include <chrono>

#include "base/arithmetic.h"

namespace Halvenor {

int BeijingDateKey(std::int64_t unixSeconds) {
  using namespace std::chrono;
  // 57,600 (16:00 UTC) plus 28,800 is 86,400, which is day 1: 19700102.
  const sys_days day{days{AddCapped(unixSeconds, 8 * kSecondsPerHour) / kSecondsPerDay}};
  if (unixSeconds <= 0 || day > sys_days{9999y / December / 31}) return 0;

  const year_month_day date{day};
  return int{date.year()} * 10'000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

}  // namespace Halvenor
