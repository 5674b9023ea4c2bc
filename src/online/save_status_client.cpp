/*
 * Asks the server whether this installation must delete its local save or is too old, and leaves
 * acting on that to the caller. A missing or unreadable answer yields no command, so being offline
 * does not cost the player a save.
 */
#include "online/save_status_client.h"

#include "online/save_records.h"

namespace Halvenor {

SaveStatusResult SaveStatusResult::Clear(std::string_view message) {
  return {.clearLocalSave = true, .message = OrDefault(message, kSaveDeletedMessage)};
}

SaveStatusResult SaveStatusResult::ClientVersionUnsupported(std::string_view message) {
  return {.isClientVersionUnsupported = true, .message = OrDefault(message, kClientVersionUnsupportedMessage)};
}

Routine<SaveStatusResult> SaveStatusClient::Check(const PlayerState& state) const {
  using Result = SaveStatusResult;
  if (!state.identity.HasCreatedName()) co_return Result::None();
  const SaveStatusRequest request{.saveCode = state.identity.saveCode, .deviceId = state.identity.deviceId};

  const auto answer = co_await server_.Post<SaveStatusResponse>(kStatusEndpoint, request);
  const auto& response = answer.response;
  if (!response) co_return Result::None();
  // Tested without regard to the transport, because a refusal with an error status can still have
  // a readable body.
  if (response->errorCode == kClientVersionUnsupportedErrorCode) {
    co_return Result::ClientVersionUnsupported(response->message);
  }
  // Deleting a save takes more than the action's name: the request must have succeeded and the
  // server must report success.
  if (answer.transportSucceeded && response->success && response->action == kClearLocalSaveAction) {
    co_return Result::Clear(response->message);
  }
  co_return Result::None();
}

}  // namespace Halvenor
