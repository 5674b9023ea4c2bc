/*
 * Turns marked-up text into characters with one style each, in three passes. FindTags collects the
 * well-formed tags with their byte ranges, DropUnpaired removes those without a partner, and
 * ParseRichText copies the text between the remaining tags while a stack of styles follows their
 * nesting. Whatever is not a surviving tag is copied as ordinary text.
 */
#include "uikit/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "base/text.h"

namespace Halvenor {
namespace {

constexpr std::string_view kColorOpening = "<color=#";
constexpr std::string_view kSizeOpening = "<size=";
constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr std::uint32_t kLargestSize = 300;

enum class TagKind : std::uint8_t { Color, Size };

struct Tag {
  TagKind kind = TagKind::Color;
  bool opens = false;
  TagStyle style{};
  std::size_t begin = 0;
  std::size_t end = 0;
  bool paired = false;
};

// The whole string must be digits of the base: empty input, a sign, trailing characters or a value
// beyond 32 bits gives nullopt.
std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc{} || stop != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view digits) {
  const auto value = ParseDigits(digits, 16);
  if (!value || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  // Six digits get full alpha: FF8000 becomes 0xFF8000FF, so the channels are 1, about 0.5, 0 and
  // 1.
  const std::uint32_t rgba = digits.size() == 6 ? *value << 8U | 0xFFU : *value;
  const auto channel = [rgba](unsigned shift) { return static_cast<float>(rgba >> shift & 0xFFU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// `text` runs from a tag's "<" up to, but without, its ">".
std::optional<Tag> ParseTag(std::string_view text) {
  if (text == "</color") return Tag{.kind = TagKind::Color};
  if (text == "</size") return Tag{.kind = TagKind::Size};
  if (text.starts_with(kColorOpening)) {
    const auto color = ParseColor(text.substr(kColorOpening.size()));
    if (color) return Tag{.kind = TagKind::Color, .opens = true, .style = {color, std::nullopt}};
  }
  if (text.starts_with(kSizeOpening)) {
    // Unreadable digits become 0, which the range check rejects along with a real 0.
    const std::uint32_t size = ParseDigits(text.substr(kSizeOpening.size()), 10).value_or(0);
    if (size > 0 && size <= kLargestSize) {
      return Tag{.kind = TagKind::Size, .opens = true, .style = {std::nullopt, static_cast<int>(size)}};
    }
  }
  return std::nullopt;
}

std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  // The search resumes one byte after each "<", so a tag that begins inside a malformed one is
  // still found.
  for (auto begin = text.find('<'); begin != std::string_view::npos; begin = text.find('<', begin + 1)) {
    const auto length = text.substr(begin, kLongestTag).find('>');
    if (length == std::string_view::npos) continue;
    if (auto tag = ParseTag(text.substr(begin, length))) {
      tag->begin = begin;
      tag->end = begin + length + 1;
      tags.push_back(*tag);
    }
  }
  return tags;
}

// A closing tag pairs only with the innermost open one. If colour opens, size opens, colour closes
// and size closes, the size tags pair and both colour tags stay as text.
void DropUnpaired(std::vector<Tag>& tags) {
  // These pointers into `tags` hold because nothing is added or erased until the loop is done.
  std::vector<Tag*> open;
  for (Tag& tag : tags) {
    if (tag.opens) {
      open.push_back(&tag);
    } else if (!open.empty() && open.back()->kind == tag.kind) {
      tag.paired = open.back()->paired = true;
      open.pop_back();
    }
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
}

void AppendRun(RichText& result, std::string_view text, const TagStyle& style) {
  result.characters += DecodeUtf8(text);
  // Only the characters just decoded get `style`; earlier entries keep theirs, and both lengths
  // stay equal.
  result.styles.resize(result.characters.size(), style);
}

}  // namespace

RichText ParseRichText(std::string_view text) {
  std::vector<Tag> tags = FindTags(text);
  DropUnpaired(tags);

  RichText result;
  // The bottom entry is the plain style outside all tags. The remaining pairs nest properly, so no
  // closing tag pops it.
  std::vector<TagStyle> styles(1);
  std::size_t position = 0;
  for (const Tag& tag : tags) {
    const TagStyle outer = styles.back();
    AppendRun(result, text.substr(position, tag.begin - position), outer);
    position = tag.end;
    if (tag.opens) {
      // An inner tag replaces only what it sets: size 20 inside red gives red at size 20.
      styles.push_back({tag.style.color ? tag.style.color : outer.color, tag.style.size ? tag.style.size : outer.size});
    } else {
      styles.pop_back();
    }
  }
  AppendRun(result, text.substr(position), {});
  return result;
}

RichText PlainText(std::string_view text) {
  RichText result;
  AppendRun(result, text, {});
  return result;
}

}  // namespace Halvenor
