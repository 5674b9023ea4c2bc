#pragma once

#include <optional>
#include <string>

namespace Halvenor {

struct FontFile {
  std::string path;
  /// The face's number within the file.
  int index = 0;

  auto operator<=>(const FontFile&) const = default;
};

/// The installed font of that family, and never a substitute.
std::optional<FontFile> FindFontOfFamily(const std::string& family, bool bold);

/// Any installed font that has the character.
std::optional<FontFile> FindFontWithCharacter(char32_t character, bool bold);

}  // namespace Halvenor
