/*
 * Builds display text for counts and durations. FormatNumber picks the largest unit that the
 * magnitude reaches and rounds in integer arithmetic, so large values lose nothing to floating
 * point. It and FormatDuration both pad their fields through PadWithZeros.
 */
#include "base/number_format.h"

#include <array>
#include <string_view>

#include "base/arithmetic.h"
#include "base/date.h"
#include "base/text.h"

namespace Halvenor {
namespace {

struct Unit {
  std::uint64_t size;
  std::string_view name;
};

// Largest first, because FormatNumber takes the first unit that fits.
constexpr std::array kUnits{
    Unit{.size = 10'000'000'000'000'000, .name = "京"},
    Unit{.size = 1'000'000'000'000, .name = "兆"},
    Unit{.size = 100'000'000, .name = "亿"},
    Unit{.size = 10'000, .name = "万"},
};

}  // namespace

std::string FormatNumber(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  // Negating as unsigned also works for the lowest int64, whose signed negation would overflow.
  const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
  for (const Unit& unit : kUnits) {
    if (magnitude < unit.size) continue;
    const std::uint64_t step = unit.size / 1000;
    // Half a step rounds to the nearest thousandth: 12,345,678 in 万 has step 10 and gives
    // 1,234,568, shown as 1234.568万.
    const auto thousandths = static_cast<std::int64_t>((magnitude + step / 2) / step);
    std::string text = Concat(value < 0 ? "-" : "", thousandths / 1000);
    if (thousandths % 1000 != 0) {
      Append(text, '.', PadWithZeros(thousandths % 1000, 3));
      // The fraction is not zero here, so the erasing stops before the point: "1.500" becomes
      // "1.5".
      text.erase(text.find_last_not_of('0') + 1);
    }
    text += unit.name;
    return text;
  }
  return Concat(value);
}

std::string PadWithZeros(std::int64_t value, std::size_t width) {
  std::string digits = Concat(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string FormatDuration(std::int64_t seconds) {
  const std::int64_t total = NonNegative(seconds);
  return Concat(PadWithZeros(total / kSecondsPerHour, 2), ':',
                PadWithZeros(total % kSecondsPerHour / kSecondsPerMinute, 2), ':',
                PadWithZeros(total % kSecondsPerMinute, 2));
}

}  // namespace Halvenor
