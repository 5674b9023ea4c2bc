#pragma once

#include <string>
#include <string_view>

#include "online/protocol.h"
#include "platform/json.h"

namespace Halvenor {

/// An HTTP status and a JSON body.
struct Reply {
  int status = 200;
  std::string body;
};

/// A reason to turn a request down. The player may be shown its message.
struct Refusal {
  int status = 0;
  std::string_view errorCode;
  std::string_view message;

  static void Fields(auto& self, auto&& field) {
    field("success", false);
    field("message", std::string(self.message));
    field("errorCode", std::string(self.errorCode));
  }
};

// A client locks or clears its save on the first four, so nothing but their own cause may give them.
inline constexpr Refusal kSaveValidationFailed{422, kSaveValidationFailedErrorCode, kServerLockMessage};
inline constexpr Refusal kSaveLocked{403, kSaveLockedErrorCode, kServerLockMessage};
inline constexpr Refusal kSaveDeleted{410, kSaveDeletedErrorCode, kSaveDeletedMessage};
inline constexpr Refusal kSaveDeviceRebound{409, kSaveDeviceReboundErrorCode, "存档已在其他设备恢复"};
inline constexpr Refusal kSaveCodeConflict{409, kSaveCodeConflictErrorCode, "存档码已被其他设备使用"};
inline constexpr Refusal kSaveNotFound{404, kSaveNotFoundErrorCode, "请先上传存档"};
inline constexpr Refusal kClientTooOld{426, kClientVersionUnsupportedErrorCode, kClientVersionUnsupportedMessage};
inline constexpr Refusal kMalformedRequest{400, "MALFORMED_REQUEST", "请求无效"};
inline constexpr Refusal kUnknownEndpoint{404, "UNKNOWN_ENDPOINT", "请求无效"};
inline constexpr Refusal kRequestTooLarge{413, "REQUEST_TOO_LARGE", "请求过大"};
inline constexpr Refusal kServerFailure{500, "SERVER_FAILURE", "服务器繁忙，请稍后再试"};

inline Reply Refuse(const Refusal& refusal) { return {.status = refusal.status, .body = WriteJson(refusal)}; }

template <typename Response>
Reply Accept(Response response) {
  response.success = true;
  return {.body = WriteJson(response)};
}

}  // namespace Halvenor
