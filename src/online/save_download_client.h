#pragma once

#include "online/online_result.h"
#include "online/server_connection.h"
#include "state/player_state.h"

namespace Halvenor {

/// True for a trimmed password of 4 to 32 characters.
bool IsValidRecoveryPassword(std::string_view password);

struct SaveRecoveryPasswordResult : OnlineResult {
  static SaveRecoveryPasswordResult Ok(std::string_view message);
  static SaveRecoveryPasswordResult Fail(std::string_view message, std::string errorCode = {});
};

struct SaveDownloadResult : OnlineResult {
  std::string saveCode;
  std::string playerName;
  std::string encryptedPayload;
  std::string payloadHash;

  static SaveDownloadResult Ok(std::string saveCode, std::string playerName, std::string encryptedPayload,
                               std::string payloadHash, std::string_view message);
  static SaveDownloadResult Fail(std::string_view message, std::string errorCode = {});
};

/// Moves a cloud save to another device. All texts are trimmed before they are sent.
class SaveDownloadClient {
 public:
  explicit SaveDownloadClient(const ServerConnection& server) : server_(server) {}

  /// Stores the password with which the cloud save of `state` can be restored. `state` must outlive the routine.
  Routine<SaveRecoveryPasswordResult> SetRecoveryPassword(const PlayerState& state, std::string password) const;

  /// Fetches a cloud save for the device `newDeviceId`. The envelope is passed on unopened and unchecked.
  Routine<SaveDownloadResult> Download(std::string saveCode, std::string recoveryPassword,
                                       std::string newDeviceId) const;

 private:
  const ServerConnection& server_;
};

}  // namespace Halvenor
