#pragma once

#include <string>
#include <string_view>

namespace Halvenor {

/// How a step of a battle, or a move on the map, ended. The caller saves when `stateChanged` is set.
struct MapActionResult {
  bool succeeded = false;
  bool stateChanged = false;
  bool battleEnded = false;
  /// For the status line and the floating message.
  std::string message;
  /// The lines for the battle log.
  std::string logText;

  /// A refusal, which has changed nothing and leaves no battle running.
  static MapActionResult Fail(std::string_view text) {
    return {.battleEnded = true, .message = std::string(text), .logText = std::string(text)};
  }

  /// Nothing is wrong, but there is nobody left to fight.
  static MapActionResult NothingLeft(std::string_view text) {
    return {.succeeded = true, .battleEnded = true, .message = std::string(text), .logText = std::string(text)};
  }
};

/// Whether the player may enter a place or fight an enemy, and the reason when not.
struct EntryCheck {
  bool allowed = true;
  std::string message;

  static EntryCheck Refuse(std::string_view reason) { return {.allowed = false, .message = std::string(reason)}; }
};

}  // namespace Halvenor
