#pragma once

#include <cstddef>
#include <string_view>

#include "platform/clock.h"

// What the game and its server agree on, beside the records that they exchange.
namespace Halvenor {

struct Endpoint {
  std::string_view path;
  /// What the log calls it.
  std::string_view kind;
  Duration timeout = 15s;
  /// A longer answer counts as unreadable, since showing or applying it could freeze the game.
  std::size_t maxAnswerBytes = std::size_t{64} << 10;
};

/// No request or answer that carries a save is longer.
inline constexpr std::size_t kMaxSaveMessageBytes = std::size_t{1} << 20;

inline constexpr Endpoint kUploadEndpoint{.path = "/api/saves/upload", .kind = "save upload"};
inline constexpr Endpoint kDownloadEndpoint{
    .path = "/api/saves/download", .kind = "save download", .maxAnswerBytes = kMaxSaveMessageBytes};
inline constexpr Endpoint kRecoveryPasswordEndpoint{.path = "/api/saves/recovery-password", .kind = "save download"};
inline constexpr Endpoint kStatusEndpoint{.path = "/api/saves/status", .kind = "save status", .timeout = 10s};
inline constexpr Endpoint kTimeEndpoint{.path = "/api/saves/time", .kind = "server time", .timeout = 10s};
inline constexpr Endpoint kRedeemPreviewEndpoint{.path = "/api/redeem/preview", .kind = "redeem"};
inline constexpr Endpoint kRedeemClaimEndpoint{.path = "/api/redeem/claim", .kind = "redeem"};
inline constexpr Endpoint kLotteryConfigEndpoint{.path = "/api/lottery/config", .kind = "lottery"};
inline constexpr Endpoint kLotteryDrawEndpoint{.path = "/api/lottery/draw", .kind = "lottery"};

inline constexpr std::string_view kClientVersionUnsupportedErrorCode = "CLIENT_VERSION_UNSUPPORTED";
inline constexpr std::string_view kSaveValidationFailedErrorCode = "SAVE_VALIDATION_FAILED";
inline constexpr std::string_view kSaveLockedErrorCode = "SAVE_LOCKED";
inline constexpr std::string_view kSaveDeletedErrorCode = "SAVE_DELETED";
inline constexpr std::string_view kSaveDeviceReboundErrorCode = "SAVE_DEVICE_REBOUND";
inline constexpr std::string_view kSaveCodeConflictErrorCode = "SAVE_CODE_CONFLICT";
/// The server holds no save of this code for this device. Refused a draw so, the game uploads and draws once more.
inline constexpr std::string_view kSaveNotFoundErrorCode = "SAVE_NOT_FOUND";

/// The command to delete the local save. With `kServerLockMessage` as its message, it locks the save instead.
inline constexpr std::string_view kClearLocalSaveAction = "ClearLocalSave";
inline constexpr std::string_view kServerLockMessage = "数据异常";
inline constexpr std::string_view kSaveDeletedMessage = "存档已被管理员删除";
inline constexpr std::string_view kClientVersionUnsupportedMessage = "客户端版本过低，请更新游戏";

}  // namespace Halvenor
