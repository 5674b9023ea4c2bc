#pragma once

#include <string>
#include <utility>

namespace Halvenor {

/// How an action on the player's state ended. The caller saves when `stateChanged` is set, and shows the message.
struct ActionResult {
  bool succeeded = false;
  bool stateChanged = false;
  std::string message;

  static ActionResult Ok(std::string message) {
    return {.succeeded = true, .stateChanged = true, .message = std::move(message)};
  }

  /// A refusal, which has changed nothing.
  static ActionResult Fail(std::string message) { return {.message = std::move(message)}; }
};

}  // namespace Halvenor
