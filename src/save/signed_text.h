#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "platform/crypto.h"

// What the envelope and the guard sign, and how. Players' files depend on every byte of it.
namespace Halvenor {

inline constexpr char kSaveSeparator = '|';

/// Joins texts and numbers with the separator.
template <typename First, typename... Others>
std::string JoinSignedText(const First& first, const Others&... others) {
  std::string text = Concat(first);
  (Append(text, kSaveSeparator, others), ...);
  return text;
}

/// The HMAC-SHA256 of `text`, in Base64.
inline std::string CreateHmac(ByteView key, std::string_view text) {
  return EncodeBase64(HmacSha256(key, AsBytes(text)));
}

}  // namespace Halvenor
