/*
 * Gives UI tests short ways to type, read texts and take pictures through the rig's driver. The
 * screen-wide checks work on a fresh dump each time, so they see the screen as it is at the call.
 */
#include "support/ui_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace Halvenor {

void UiRig::Fill(std::string_view path, std::string_view text) {
  Click(path);
  // Clears the old text so that typing replaces it; a field that the click did not focus is left
  // alone.
  if (auto& field = Get<InputField>(path); field.IsFocused()) field.SetText("");
  driver.Type(text);
}

std::string UiRig::TextAt(std::string_view path) {
  const auto* label = driver.Find(path).GetInChildren<Label>();
  if (label == nullptr) throw DriveError(Concat(path, " has no label"));
  return label->ShownText();
}

std::vector<std::string> UiRig::ScreenTexts() {
  std::vector<std::string> texts;
  for (const ScreenObject& object : driver.Dump()) {
    if (object.text && !object.text->empty()) texts.push_back(*object.text);
  }
  return texts;
}

bool UiRig::Shows(std::string_view text) {
  // Matches within one object's text, never across two labels. An empty `text` matches as soon as
  // anything is shown.
  return std::ranges::any_of(ScreenTexts(),
                             [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<std::string> UiRig::ClippedLabels() {
  std::vector<std::string> paths;
  for (const ScreenObject& object : driver.Dump()) {
    // Objects that carry no clipping information count as not clipped.
    if (object.clipped.value_or(false)) paths.push_back(object.path);
  }
  return paths;
}

void UiRig::Shot(std::string_view name) {
  const char* directory = std::getenv("HALVENOR_SHOTS");
  // Pictures are opt-in: with the variable unset or blank, nothing is written.
  if (directory == nullptr || IsBlank(directory)) return;
  std::filesystem::create_directories(directory);
  driver.Shot(Path(directory) / Concat(name, ".png"));
}

// GoogleTest finds these overloads through the argument's namespace and uses them to print values
// in failed comparisons.
void PrintTo(const Rect& rect, std::ostream* stream) {
  *stream << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

void PrintTo(const Color& color, std::ostream* stream) {
  *stream << '(' << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha << ')';
}

}  // namespace Halvenor
