/*
 * Sets the recovery password of a cloud save, and fetches such a save for a new device by its code
 * and password. Both routines check and trim their input, post a single request through the shared
 * connection and turn the answer into a result. They change no player state and try nothing twice.
 * A downloaded payload goes to the caller still encrypted, with its hash beside it.
 */
#include "online/save_download_client.h"

#include "online/save_records.h"

namespace Halvenor {
namespace {

// The message in `SetRecoveryPassword` spells out both limits, so it has to change together with
// them.
constexpr std::size_t kMinPasswordLength = 4;
constexpr std::size_t kMaxPasswordLength = 32;

}  // namespace

// Counts UTF-16 units, not bytes, and includes both limits. "恢复密码" takes 12 bytes in UTF-8 but has
// length 4, so it passes. A character outside the basic plane, such as most emoji, counts as two.
bool IsValidRecoveryPassword(std::string_view password) {
  const std::size_t length = Utf16Length(password);
  return length >= kMinPasswordLength && length <= kMaxPasswordLength;
}

SaveRecoveryPasswordResult SaveRecoveryPasswordResult::Ok(std::string_view message) {
  return {{.success = true, .message = OrDefault(message, "恢复密码已设置")}};
}

SaveRecoveryPasswordResult SaveRecoveryPasswordResult::Fail(std::string_view message, std::string errorCode) {
  return {{.message = OrDefault(message, "设置失败"), .errorCode = std::move(errorCode)}};
}

SaveDownloadResult SaveDownloadResult::Ok(std::string saveCode, std::string playerName, std::string encryptedPayload,
                                          std::string payloadHash, std::string_view message) {
  // The inner braces fill the `OnlineResult` base, and the rest follow the order in which the
  // members are declared. All four are strings, so a swapped pair would still compile.
  return {{.success = true, .message = OrDefault(message, "恢复成功")},
          std::move(saveCode),
          std::move(playerName),
          std::move(encryptedPayload),
          std::move(payloadHash)};
}

SaveDownloadResult SaveDownloadResult::Fail(std::string_view message, std::string errorCode) {
  return {{.message = OrDefault(message, "恢复失败"), .errorCode = std::move(errorCode)}};
}

Routine<SaveRecoveryPasswordResult> SaveDownloadClient::SetRecoveryPassword(const PlayerState& state,
                                                                            std::string password) const {
  using Result = SaveRecoveryPasswordResult;
  if (!state.identity.HasCreatedName()) co_return Result::Fail("数据异常");
  const SaveRecoveryPasswordSetRequest request{.saveCode = state.identity.saveCode,
                                               .deviceId = state.identity.deviceId,
                                               .recoveryPassword = std::string(Trim(password))};
  // The trimmed text is measured, as that is what gets sent: "abc" with two spaces on either side
  // is 7 long but counts as 3 and is refused.
  if (!IsValidRecoveryPassword(request.recoveryPassword)) co_return Result::Fail("恢复密码需要4-32个字符");

  const auto answer = co_await server_.Post<SaveRecoveryPasswordSetResponse>(kRecoveryPasswordEndpoint, request);
  const auto& response = answer.response;
  if (!response) co_return Result::Fail("");
  if (!response->success) co_return Result::Fail(response->message, response->errorCode);
  co_return Result::Ok(response->message);
}

Routine<SaveDownloadResult> SaveDownloadClient::Download(std::string saveCode, std::string recoveryPassword,
                                                         std::string newDeviceId) const {
  using Result = SaveDownloadResult;
  // The length rule is not applied here; a password of any length that is not blank goes to the
  // server.
  if (IsBlank(saveCode) || IsBlank(recoveryPassword) || IsBlank(newDeviceId)) co_return Result::Fail("");
  const SaveDownloadRequest request{.saveCode = std::string(Trim(saveCode)),
                                    .recoveryPassword = std::string(Trim(recoveryPassword)),
                                    .newDeviceId = std::string(Trim(newDeviceId))};

  const auto answer = co_await server_.Post<SaveDownloadResponse>(kDownloadEndpoint, request);
  const auto& response = answer.response;
  if (!response) co_return Result::Fail("");
  // Success without a payload counts as a failure, since there would be nothing to restore.
  if (!response->success || IsBlank(response->encryptedPayload)) {
    co_return Result::Fail(response->message, response->errorCode);
  }
  co_return Result::Ok(response->saveCode, response->playerName, response->encryptedPayload, response->payloadHash,
                       response->message);
}

}  // namespace Halvenor
