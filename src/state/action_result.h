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

  /// The same of a result that has a type of its own, and changes the state exactly when it succeeds.
  static ActionResult Of(const auto& result) {
    return {
        .succeeded = result.Succeeded(), .stateChanged = result.Succeeded(), .message = std::string(result.Message())};
  }
};

}  // namespace Halvenor
