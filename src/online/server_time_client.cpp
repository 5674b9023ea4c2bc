/*
 * Asks the server for its clock and sorts the reply into a time or a refusal. Fetch sends the
 * player's save code and device id, then tests the reply in a fixed order and builds the result
 * through the static factories, so the order of its checks decides which outcome wins.
 */
#include "online/server_time_client.h"

#include "base/arithmetic.h"
#include "online/save_records.h"

namespace Halvenor {

ServerTimeResult ServerTimeResult::Ok(std::int64_t serverUnixSeconds, int beijingDateKey) {
  return {.success = true,
          .serverUnixSeconds = NonNegative(serverUnixSeconds),
          .beijingDateKey = std::max(0, beijingDateKey)};
}

ServerTimeResult ServerTimeResult::Fail(std::string message) { return {{.message = std::move(message)}}; }

ServerTimeResult ServerTimeResult::Clear(std::string_view message) { return {SaveStatusResult::Clear(message)}; }

ServerTimeResult ServerTimeResult::ClientVersionUnsupported(std::string_view message) {
  return {SaveStatusResult::ClientVersionUnsupported(message)};
}

Routine<ServerTimeResult> ServerTimeClient::Fetch(const PlayerState& state) const {
  using Result = ServerTimeResult;
  if (!state.identity.HasCreatedName()) co_return Result::Fail();
  const SaveStatusRequest request{.saveCode = state.identity.saveCode, .deviceId = state.identity.deviceId};

  const auto answer = co_await server_.Post<SaveTimeResponse>(kTimeEndpoint, request);
  const auto& response = answer.response;
  if (!response) co_return Result::Fail();
  // Tested before the transport result, so that this refusal keeps its message even when the
  // transport counts as failed.
  if (response->errorCode == kClientVersionUnsupportedErrorCode) {
    co_return Result::ClientVersionUnsupported(response->message);
  }
  if (!answer.transportSucceeded) co_return Result::Fail();
  if (response->action == kClearLocalSaveAction) co_return Result::Clear(response->message);
  // A success flag with a zero time or date key falls through to Fail, so the time passed on from
  // here is positive.
  if (response->success && response->serverUnixSeconds > 0 && response->beijingDateKey > 0) {
    co_return Result::Ok(response->serverUnixSeconds, response->beijingDateKey);
  }
  co_return Result::Fail(response->message);
}

}  // namespace Halvenor
