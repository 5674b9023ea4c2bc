#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/color.h"

namespace Halvenor {

/// What the tags around a character ask for; the label's own style fills in the rest.
struct TagStyle {
  std::optional<Color> color;
  std::optional<int> size;
};

/// Text with its tags taken out, and one style for each character.
struct RichText {
  std::u32string characters;
  std::vector<TagStyle> styles;
};

/// Reads colour and size tags, which may nest. A tag that is malformed or lacks its partner stays as text.
RichText ParseRichText(std::string_view text);

/// Takes every character as it stands.
RichText PlainText(std::string_view text);

}  // namespace Halvenor
