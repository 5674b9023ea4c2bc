#pragma once

#include "online/online_result.h"
#include "online/server_connection.h"
#include "save/local_save_service.h"
#include "state/player_state.h"

namespace Halvenor {

/// Why a save is uploaded. The server is told by name.
enum class UploadPurpose { Manual, RedeemPrecheck, RedeemPostClaim, RecoveryPasswordPrecheck, AutoPeriodic };

struct SaveUploadResult : OnlineResult {
  std::string saveCode;

  static SaveUploadResult Ok(std::string saveCode, std::string_view message);
  static SaveUploadResult Fail(std::string_view message, std::string errorCode = {});

  bool IsDeviceRebound() const { return errorCode == kSaveDeviceReboundErrorCode; }
};

class SaveUploadClient {
 public:
  static constexpr int kMaxUploadAttempts = 3;

  SaveUploadClient(const ServerConnection& server, LocalSaveService& localSave)
      : server_(server), localSave_(localSave) {}

  /// Saves `state` locally and posts that file. When another save holds its code, `state` gets a new one and is saved
  /// and posted again. `state` must outlive the routine.
  Routine<SaveUploadResult> Upload(PlayerState& state, UploadPurpose purpose) const;

 private:
  Routine<SaveUploadResult> SaveAndPost(PlayerState& state, UploadPurpose purpose) const;

  const ServerConnection& server_;
  LocalSaveService& localSave_;
};

}  // namespace Halvenor
