#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/entropy.h"

namespace Halvenor {

/// The input is not Base64, or not a ciphertext that the key and IV fit.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using ByteView = std::span<const std::uint8_t>;

/// The result of SHA-256, and so also an AES-256 key.
using Digest = std::array<std::uint8_t, 32>;

inline constexpr std::size_t kAesBlockSize = 16;

/// Both point into their argument.
ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

/// SHA-256 of a message that comes in pieces. A copy carries on from the pieces so far.
class Sha256Hasher {
 public:
  Sha256Hasher();

  void Add(ByteView piece);

  /// The digest of the pieces so far. The next piece starts a new message.
  Digest Finish();

 private:
  alignas(std::uint64_t) std::array<std::byte, 112> context_;
};

Digest Sha256(ByteView message);

/// 64 lowercase hexadecimal digits.
std::string ComputeSha256Hex(std::string_view text);

Digest HmacSha256(ByteView key, ByteView message);

struct HmacChain {
  Digest key;
  std::string message;
};

/// For each chain the HMAC-SHA256 of its message, then that of the result, and so on, `rounds` times in all (at least
/// once). Several chains in one call take less time than one after another, since the processor overlaps them.
std::vector<Digest> IterateHmacSha256(std::span<const HmacChain> chains, int rounds);

/// PBKDF2 with HMAC-SHA256, for storing passwords. `rounds` is at least 1.
Digest Pbkdf2Sha256(std::string_view password, ByteView salt, int rounds);

/// AES-256 in CBC mode with PKCS7 padding. Both throw `CryptoError` for an IV that is not one block, and decryption for
/// a wrong length or padding.
Bytes EncryptAes256Cbc(ByteView plain, const Digest& key, ByteView iv);
Bytes DecryptAes256Cbc(ByteView cipher, const Digest& key, ByteView iv);

/// The standard alphabet, with padding.
std::string EncodeBase64(ByteView bytes);

/// Accepts only what `EncodeBase64` writes, and throws `CryptoError` for anything else.
Bytes DecodeBase64(std::string_view text);

/// Compares secrets in a time that does not depend on where they differ.
bool FixedTimeEquals(std::string_view left, std::string_view right);

}  // namespace Halvenor
