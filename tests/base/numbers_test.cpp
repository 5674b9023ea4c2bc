/*
 * Checks the limits of the number helpers: saturation, rounding, and the turn of the day.
 */
#include <gtest/gtest.h>

#include "base/clamped.h"
#include "base/date.h"
#include "base/number_format.h"

namespace Halvenor {
namespace {

TEST(Arithmetic, AmountsSaturateAndIgnoreNegatives) {
  EXPECT_EQ(AddCapped(kMaxAmount - 1, 5), kMaxAmount);
  EXPECT_EQ(AddCapped(7, -3), 7);
  EXPECT_EQ(MultiplyCapped(kMaxAmount / 2, 3), kMaxAmount);
  EXPECT_EQ(MultiplyCapped(-2, -3), 0);
}

TEST(Arithmetic, ScaleDividesBeforeItSaturates) {
  // The product exceeds kMaxAmount, yet exactly half comes back, so only the quotient is capped.
  EXPECT_EQ(Scale(kMaxAmount, 50, 100), kMaxAmount / 2);
  EXPECT_EQ(Scale(kMaxAmount, 101, 100), kMaxAmount);
  // -3.5 is cut towards zero.
  EXPECT_EQ(Scale(-7, 1, 2), -3);
}

TEST(Clamped, StaysInRangeOnEveryWrite) {
  Amount amount = -1;
  EXPECT_EQ(amount, 0);
  amount -= INT64_MIN;
  amount += 1;
  EXPECT_EQ(amount, kMaxAmount);
  EXPECT_EQ((Clamped<int, 1, 7>{}), 1);
  // Cut to an int first, this value would be 2 and pass as in range; 7 shows that it is clamped
  // before it is narrowed.
  EXPECT_EQ((Clamped<int, 1, 7>{(std::int64_t{1} << 32) + 2}), 7);
}

TEST(NumberFormat, UsesChineseUnitsWithExactRounding) {
  // Three decimals, halves rounded up, trailing zeros dropped: 10,005 is 1.0005万 and gives 1.001万.
  // The unit is chosen before rounding, so 99,999,999 reads 10000万, not 1亿.
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {0, "0"},
      {-5, "-5"},
      {9'999, "9999"},
      {10'000, "1万"},
      {-10'000, "-1万"},
      {10'004, "1万"},
      {10'005, "1.001万"},
      {12'345, "1.235万"},
      {105'000, "10.5万"},
      {99'999'999, "10000万"},
      {123'456'789, "1.235亿"},
      {1'000'000'000'000, "1兆"},
      {INT64_MAX, "922.337京"},
      {INT64_MIN, "-922.337京"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text);
}

TEST(NumberFormat, DurationsGrowBeyondTwoDigitsOfHours) {
  EXPECT_EQ(FormatDuration(-1), "00:00:00");
  EXPECT_EQ(FormatDuration(8'405), "02:20:05");
  EXPECT_EQ(FormatDuration(100 * kSecondsPerHour), "100:00:00");
}

TEST(Date, TheDayTurnsAtBeijingMidnight) {
  // 16:00 UTC on 31 December 2025, which is midnight in Beijing.
  constexpr std::int64_t kNewYear2026 = 1'767'196'800;
  EXPECT_EQ(BeijingDateKey(kNewYear2026 - 1), 20251231);
  EXPECT_EQ(BeijingDateKey(kNewYear2026), 20260101);
  EXPECT_EQ(BeijingDateKey(0), 0);
  EXPECT_EQ(BeijingDateKey(kMaxAmount), 0);
}

}  // namespace
}  // namespace Halvenor
