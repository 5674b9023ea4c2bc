#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Halvenor {

/// The game's own typeface.
inline constexpr const char* kTypeface = "LXGW WenKai";

struct FontFile {
  std::string path;
  /// The face's number within the file.
  int index = 0;

  auto operator<=>(const FontFile&) const = default;
};

/// The fonts that are installed on the machine.
class FontFiles {
 public:
  FontFiles();
  ~FontFiles();

  /// The font of that family, and never a substitute.
  std::optional<FontFile> OfFamily(const std::string& family, bool bold) const;
  /// Any font that has the character.
  std::optional<FontFile> WithCharacter(char32_t character, bool bold) const;

 private:
  struct Configuration;

  std::unique_ptr<Configuration> configuration_;
};

}  // namespace Halvenor
