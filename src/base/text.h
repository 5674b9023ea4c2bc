#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// All text is UTF-8, and white space is Unicode's.
namespace Halvenor {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// One character of a text. An invalid byte reads as the replacement character, one byte long.
struct Utf8Character {
  char32_t codePoint = kReplacementCharacter;
  std::size_t size = 1;
  bool valid = false;
};

/// The character that a non-empty `text` starts with.
Utf8Character FirstCharacter(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length in 16-bit code units, which is how the limits on names and passwords are counted.
std::size_t Utf16Length(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);

/// `text` without the white space at its ends. The result points into `text`.
std::string_view Trim(std::string_view text);

/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);

/// `text`, or `fallback` when it is blank.
std::string OrDefault(std::string_view text, std::string_view fallback);

/// `text` with the letters a to z as capitals, for comparing without regard to case.
std::string ToUpperAscii(std::string_view text);

/// Reads a decimal integer with an optional sign and optional white space around it.
std::optional<std::int64_t> ParseInteger(std::string_view text);

std::string Join(std::span<const std::string> parts, std::string_view separator);

/// Two lowercase hexadecimal digits for each byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

inline void AppendPart(std::string& text, std::string_view part) { text += part; }
void AppendPart(std::string& text, std::int64_t number);
void AppendPart(std::string& text, std::same_as<char> auto character) { text += character; }
void AppendPart(std::string& text, std::floating_point auto) = delete;

/// Appends texts, characters and integers, the last in plain decimal.
template <typename... Parts>
void Append(std::string& text, const Parts&... parts) {
  (AppendPart(text, parts), ...);
}

/// Joins texts, characters and integers, the last in plain decimal.
template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  Append(text, parts...);
  return text;
}

}  // namespace Halvenor
