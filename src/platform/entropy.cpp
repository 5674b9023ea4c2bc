/*
 * Draws bytes from `getentropy` and shapes them into seeds and GUIDs, so a failure of that source
 * throws out of all three functions.
 */
#include "platform/entropy.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/text.h"

namespace Halvenor {

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (getentropy(bytes.data(), count) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
  return bytes;
}

std::uint64_t FreshSeed() {
  std::uint64_t seed = 0;
  for (const std::uint8_t byte : SecureRandomBytes(sizeof seed)) seed = seed << 8U | byte;
  return seed;
}

std::string NewGuid() {
  Bytes bytes = SecureRandomBytes(16);
  // The version and variant bits of a random GUID.
  bytes[6] = (bytes[6] & 0x0FU) | 0x40U;
  // Keeps the low six bits and sets the top two to binary 10: 0xFF becomes 0xBF.
  bytes[8] = (bytes[8] & 0x3FU) | 0x80U;
  return ToHex(bytes);
}

}  // namespace Halvenor
