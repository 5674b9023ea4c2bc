#pragma once

#include <cstdint>
#include <string>

namespace Halvenor {

/// How every count and amount is shown: plain digits below 10,000, then up to three decimals of 万, 亿, 兆 or 京.
std::string FormatNumber(std::int64_t value);

/// A number of at least 0 with zeros in front up to `width` digits.
std::string PadWithZeros(std::int64_t value, std::size_t width);

/// Hours, minutes and seconds of two digits each, as "02:20:00". A negative time reads as none.
std::string FormatDuration(std::int64_t seconds);

}  // namespace Halvenor
