#pragma once

#include <functional>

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

/// Where an upload saves the state and reads the file back. The game's shell gives its own save path, which records
/// the outcome, tries a failed save again and tells the player of a save set aside.
struct UploadSaveSource {
  std::function<SaveWriteResult(PlayerState&)> save;
  std::function<EncryptedPayloadResult()> read;

  /// Straight to the local save.
  static UploadSaveSource Of(LocalSaveService& localSave);
};

class SaveUploadClient {
 public:
  static constexpr int kMaxUploadAttempts = 3;

  SaveUploadClient(const ServerConnection& server, UploadSaveSource source)
      : server_(server), source_(std::move(source)) {}
  SaveUploadClient(const ServerConnection& server, LocalSaveService& localSave)
      : SaveUploadClient(server, UploadSaveSource::Of(localSave)) {}

  /// Saves `state` locally and posts that file. When another save holds its code, `state` gets a new one and is saved
  /// and posted again. `state` must outlive the routine.
  Routine<SaveUploadResult> Upload(PlayerState& state, UploadPurpose purpose) const;

 private:
  Routine<SaveUploadResult> SaveAndPost(PlayerState& state, UploadPurpose purpose) const;

  const ServerConnection& server_;
  UploadSaveSource source_;
};

}  // namespace Halvenor
