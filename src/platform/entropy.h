#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvenor {

using Bytes = std::vector<std::uint8_t>;

/// Up to 256 bytes from the system's secure source. Throws `std::system_error` when it has none.
Bytes SecureRandomBytes(std::size_t count);

/// A seed for the game's dice that differs from run to run.
std::uint64_t FreshSeed();

/// A random GUID as 32 lowercase hexadecimal digits.
std::string NewGuid();

}  // namespace Halvenor
