/*
 * Finds installed fonts through fontconfig, using one configuration loaded at construction. A
 * query describes a family or a character as a pattern, and FindBest lists the fonts that match
 * and picks one by weight and slant.
 */
#include "host/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace Halvenor {
namespace {

// The deleter is a type that converts to the destroy function, so no function pointer has to be
// handed over with the object.
template <typename T, auto Destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Destroy), Destroy>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

// A missing property reads as 0, which means upright for a slant and the first face for an index.
int Integer(FcPattern* font, const char* property) {
  int value = 0;
  FcPatternGetInteger(font, property, 0, &value);
  return value;
}

/// Of the fonts that have all that `pattern` asks for, the upright one nearest in weight.
std::optional<FontFile> FindBest(FcConfig* installed, const Pattern& pattern, bool bold) {
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  const Owned<FcObjectSet, FcObjectSetDestroy> properties(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr));
  // Listing leaves out fonts that do not match, where FcFontMatch would offer a substitute.
  const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(installed, pattern.get(), properties.get()));

  std::optional<FontFile> best;
  int leastDistance = std::numeric_limits<int>::max();
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    // For a regular font, an upright medium (weight 100 against 80) lies at 20 and a regular
    // italic (slant 100) at 100, so the medium wins.
    const int distance =
        std::abs(Integer(font, FC_WEIGHT) - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) + Integer(font, FC_SLANT);
    FcChar8* path = nullptr;
    if (distance >= leastDistance || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
    leastDistance = distance;
    // The path belongs to the font set, so it is copied before the set is freed.
    best = FontFile{reinterpret_cast<const char*>(path), Integer(font, FC_INDEX)};
  }
  return best;
}

}  // namespace

struct FontFiles::Configuration {
  Owned<FcConfig, FcConfigDestroy> installed{FcInitLoadConfigAndFonts()};
};

FontFiles::FontFiles() : configuration_(std::make_unique<Configuration>()) {}

// Defined here because unique_ptr needs the complete Configuration to destroy it.
FontFiles::~FontFiles() = default;

std::optional<FontFile> FontFiles::OfFamily(const std::string& family, bool bold) const {
  const Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  return FindBest(configuration_->installed.get(), pattern, bold);
}

std::optional<FontFile> FontFiles::WithCharacter(char32_t character, bool bold) const {
  const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
  FcCharSetAddChar(characters.get(), character);
  const Pattern pattern(FcPatternCreate());
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
  return FindBest(configuration_->installed.get(), pattern, bold);
}

}  // namespace Halvenor
