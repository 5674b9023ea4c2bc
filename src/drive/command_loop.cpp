/*
 * Lets another program play the game through text: one command per input line, one line of JSON as
 * the answer. `Answer` splits the line, `Execute` parses the argument and calls the driver, and an
 * error of the driver or the host becomes a refusal, after which the loop reads on. Commands run
 * strictly in the order they arrive, until the input ends.
 */
#include "drive/command_loop.h"

#include <array>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "base/text.h"
#include "host/host_error.h"
#include "platform/json.h"

namespace Halvenor {
namespace {

/// Beyond any position or wait that makes sense, and far from overflowing the clock.
constexpr double kLargestNumber = 1e9;

// Wants exactly `Count` numbers: too few, too large or unreadable ones are refused with the usage.
template <std::size_t Count>
std::array<double, Count> ParseNumbers(std::string_view text, std::string_view usage) {
  std::istringstream stream{std::string(text)};
  std::array<double, Count> numbers{};
  for (double& number : numbers) {
    if (!(stream >> number) || std::abs(number) > kLargestNumber) throw DriveError(Concat("usage: ", usage));
  }
  // Reading one more word finds leftovers, so "10 20 30" is no point for a tap. Spaces at the end
  // do no harm.
  if (std::string rest; stream >> rest) throw DriveError(Concat("usage: ", usage));
  return numbers;
}

Vec2 ToPoint(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EditKey ParseKey(std::string_view name) {
  if (name == "enter") return EditKey::Enter;
  if (name == "backspace") return EditKey::Backspace;
  throw DriveError("usage: key enter|backspace");
}

Duration ParseDuration(std::string_view text) {
  const auto [seconds] = ParseNumbers<1>(text, "wait SECONDS");
  if (seconds < 0) throw DriveError("the clock cannot go back");
  // Rounds to the nearest step of the clock, where a plain cast would cut the rest off.
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

std::string ToJson(const ScreenObject& object) {
  const Rect& rect = object.rect;
  const std::vector pixels{std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
  std::string json = Concat(R"({"path":)", WriteJson(object.path), R"(,"rect":)", WriteJson(pixels));
  // `clipped` says something about the text, so an object without text leaves out both.
  if (object.text) Append(json, R"(,"text":)", WriteJson(object.text), R"(,"clipped":)", WriteJson(object.clipped));
  if (object.interactable) Append(json, R"(,"interactable":)", WriteJson(object.interactable));
  return json + '}';
}

std::string DumpAnswer(Driver& driver) {
  std::vector<std::string> objects;
  for (const ScreenObject& object : driver.Dump()) objects.push_back(ToJson(object));
  return Concat(R"({"ok":true,"objects":[)", Join(objects, ","), "]}");
}

std::string Execute(Driver& driver, std::string_view command, std::string_view argument) {
  if (command == "dump") return DumpAnswer(driver);
  if (command == "tap") {
    const auto [x, y] = ParseNumbers<2>(argument, "tap X Y");
    driver.Tap(ToPoint(x, y));
  } else if (command == "drag") {
    const auto [x1, y1, x2, y2] = ParseNumbers<4>(argument, "drag X1 Y1 X2 Y2");
    driver.Drag(ToPoint(x1, y1), ToPoint(x2, y2));
  } else if (command == "click") {
    driver.Click(Trim(argument));
  } else if (command == "type") {
    // Not trimmed, unlike the other text arguments, because spaces may be part of what is typed.
    driver.Type(argument);
  } else if (command == "key") {
    driver.Press(ParseKey(Trim(argument)));
  } else if (command == "wait") {
    driver.Wait(ParseDuration(argument));
  } else if (command == "shot") {
    driver.Shot(Trim(argument));
  } else {
    throw DriveError(Concat("unknown command: ", command));
  }
  return R"({"ok":true})";
}

std::string Refusal(const std::string& error) { return Concat(R"({"ok":false,"error":)", WriteJson(error), '}'); }

// Any other exception is a fault of the game, and ends the driver as it would end the game.
std::string Answer(Driver& driver, std::string_view line) {
  // This must come before the split: otherwise "dump" from a file with Windows line ends would be
  // an unknown command, and typed text would gain a stray character.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::size_t space = line.find(' ');
  try {
    // Without a space, `space + 1` would wrap round to 0 and pass the command as its own argument,
    // hence the separate case. An empty line is refused as an unknown command.
    return Execute(driver, line.substr(0, space), space == std::string_view::npos ? "" : line.substr(space + 1));
  } catch (const DriveError& error) {
    return Refusal(error.what());
  } catch (const HostError& error) {
    return Refusal(error.what());
  }
}

}  // namespace

void RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
  // The flush sends each answer before the next line is read. Without it, a caller that waits for
  // the answer before it writes again could wait forever.
  for (std::string line; std::getline(input, line);) output << Answer(driver, line) << '\n' << std::flush;
}

}  // namespace Halvenor
