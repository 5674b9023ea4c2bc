/*
 * Saves the player's state locally, reads the encrypted file back and posts it. `SaveAndPost` does
 * this once, and `Upload` repeats it only on a save code conflict. Each repeat changes the code in
 * the caller's `state`, which is why that is not const.
 */
#include "online/save_upload_client.h"

#include <array>

#include "online/save_records.h"

namespace Halvenor {
namespace {

std::string NameOf(UploadPurpose purpose) {
  // The enum's value is the index, so the names must keep its order: `RedeemPostClaim` is 2 and
  // picks the third. `at` throws for a value without a name.
  constexpr std::array kNames{"Manual", "RedeemPrecheck", "RedeemPostClaim", "RecoveryPasswordPrecheck",
                              "AutoPeriodic"};
  return kNames.at(static_cast<std::size_t>(purpose));
}

}  // namespace

// Both lambdas hold a reference, so `localSave` must outlive the source and the client that keeps
// it.
UploadSaveSource UploadSaveSource::Of(LocalSaveService& localSave) {
  return {.save = [&localSave](PlayerState& state) { return localSave.Save(state); },
          .read = [&localSave] { return localSave.TryReadEncryptedPayload(); }};
}

SaveUploadResult SaveUploadResult::Ok(std::string saveCode, std::string_view message) {
  return {{.success = true, .message = OrDefault(message, "上传成功")}, std::move(saveCode)};
}

SaveUploadResult SaveUploadResult::Fail(std::string_view message, std::string errorCode) {
  return {{.message = OrDefault(message, "上传失败"), .errorCode = std::move(errorCode)}};
}

Routine<SaveUploadResult> SaveUploadClient::Upload(PlayerState& state, UploadPurpose purpose) const {
  for (int attempt = 1;; ++attempt) {
    const SaveUploadResult result = co_await SaveAndPost(state, purpose);
    // The limit is tested before a new code is made. With 3 attempts there are at most two new
    // codes, and after a third conflict `state` keeps the code that was last posted.
    if (!result.IsSaveCodeConflict() || attempt == kMaxUploadAttempts) co_return result;
    state.identity.RegenerateSaveCode();
  }
}

Routine<SaveUploadResult> SaveUploadClient::SaveAndPost(PlayerState& state, UploadPurpose purpose) const {
  using Result = SaveUploadResult;
  // This also refuses a player without a name.
  const SaveWriteResult saved = source_.save(state);
  if (!saved.succeeded) co_return Result::Fail(saved.error);
  // Must follow the save, because the file is what gets posted. On a repeat, this is how the new
  // code gets into the payload.
  const EncryptedPayloadResult file = source_.read();
  if (!file.succeeded) co_return Result::Fail(file.error);
  const SaveUploadRequest request{.saveCode = state.identity.saveCode,
                                  .deviceId = state.identity.deviceId,
                                  .playerName = state.identity.playerName,
                                  .encryptedPayload = file.encryptedPayload,
                                  .payloadHash = file.payloadHash,
                                  .uploadPurpose = NameOf(purpose)};

  const auto answer = co_await server_.Post<SaveUploadResponse>(kUploadEndpoint, request);
  const auto& response = answer.response;
  // An answer that arrived but could not be read gets its own text, as the transport has no error
  // to report then.
  if (!response && answer.transportSucceeded) co_return Result::Fail("服务器响应异常");
  if (!response) co_return Result::Fail(answer.transportError);
  if (!response->success) co_return Result::Fail(response->message, response->errorCode);
  co_return Result::Ok(response->saveCode, response->message);
}

}  // namespace Halvenor
