#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Halvenor {

inline constexpr const char* kCannotStartTitle = "青岚渺境无法启动";
inline constexpr const char* kCannotSaveTitle = "青岚渺境未能保存";

/// What the player reads in the box that tells why the game cannot start, or why it could not save as it quit.
struct StartupMessage {
  std::string title;
  std::string text;
};

/// The machine lacks something that the game needs. The message is one line that tells the player what; the startup
/// message, where there is one, says it in the game's own language.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& detail, StartupMessage forPlayer = {})
      : std::runtime_error(detail), forPlayer_(std::move(forPlayer)) {}

  /// Empty where only the line is known.
  const StartupMessage& ForPlayer() const { return forPlayer_; }

 private:
  StartupMessage forPlayer_;
};

}  // namespace Halvenor
