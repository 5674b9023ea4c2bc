/*
 * Handles UTF-8 text on top of utf8proc. Decoding, trimming and the blank test all step through a
 * text with FirstCharacter, which reports at least one byte even for invalid input, so their loops
 * always advance. ParseInteger trims before it reads, and ToHex builds its result through Append,
 * which reaches the integer AppendPart at the end for numbers.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <memory>

namespace Halvenor {
namespace {

utf8proc_category_t CategoryOf(char32_t codePoint) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

// Bytes of the form 10xxxxxx continue a character and never start one.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

std::string_view TrimStart(std::string_view text) {
  while (!text.empty()) {
    const Utf8Character first = FirstCharacter(text);
    if (!IsWhiteSpace(first.codePoint)) break;
    text.remove_prefix(first.size);
  }
  return text;
}

// Steps back over continuation bytes to a possible lead byte, then decodes forwards from there.
// The ideographic space, E3 80 80, is found by going back two bytes and is removed as one
// character.
std::string_view TrimEnd(std::string_view text) {
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    while (start > 0 && IsContinuationByte(text[start])) --start;
    const Utf8Character last = FirstCharacter(text.substr(start));
    // The decoded character must reach the end of the text. After E3 80 80 80 it covers only three
    // of the four bytes, so trimming stops and the stray byte stays.
    if (!IsWhiteSpace(last.codePoint) || start + last.size != text.size()) break;
    text.remove_suffix(last.size);
  }
  return text;
}

}  // namespace

Utf8Character FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80U) return {.codePoint = lead, .size = 1, .valid = true};

  utf8proc_int32_t codePoint = 0;
  const utf8proc_ssize_t size =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
  // utf8proc returns a negative number for an invalid sequence. The default result then stands for
  // a single bad byte, and the caller goes on with the next one.
  if (size <= 0) return {};
  return {.codePoint = static_cast<char32_t>(codePoint), .size = static_cast<std::size_t>(size), .valid = true};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const Utf8Character first = FirstCharacter(text);
    decoded += first.codePoint;
    text.remove_prefix(first.size);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t codePoint : text) {
    // A code point takes at most four bytes in UTF-8.
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    encoded.append(bytes.begin(), bytes.begin() + size);
  }
  return encoded;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  // Code points above U+FFFF need a surrogate pair in UTF-16.
  for (const char32_t codePoint : DecodeUtf8(text)) length += codePoint > 0xFFFF ? 2 : 1;
  return length;
}

bool IsWhiteSpace(char32_t codePoint) {
  if (codePoint <= U'\x85') {
    // Tab to carriage return and U+0085 are control characters to Unicode, so the category test
    // below would miss them.
    return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == U'\x85';
  }
  const utf8proc_category_t category = CategoryOf(codePoint);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsLetterOrDigit(char32_t codePoint) {
  const utf8proc_category_t category = CategoryOf(codePoint);
  // The range relies on utf8proc numbering its five letter categories, LU to LO, in a row.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string OrDefault(std::string_view text, std::string_view fallback) {
  return std::string(IsBlank(text) ? fallback : text);
}

std::string ToUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return upper;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus. Dropping the plus of "+-5" would let it read as -5, so
  // that text keeps it and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  std::int64_t value = 0;
  const char* const end = std::to_address(text.end());
  const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
  // Text left over after the digits, as in "12a", fails the whole read, as do an empty text and a
  // value beyond int64.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Comparing addresses finds the first part, which gets no separator, even when a later part
    // has equal text.
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) Append(text, kDigits[byte / 16U], kDigits[byte % 16U]);
  return text;
}

void AppendPart(std::string& text, std::int64_t number) {
  // Twenty characters hold the longest int64, a minus and 19 digits, so to_chars cannot run out of
  // room.
  std::array<char, 20> digits{};
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

}  // namespace Halvenor
