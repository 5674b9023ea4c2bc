#pragma once

#include <string>
#include <string_view>

#include "platform/host_services.h"
#include "save/local_save_integrity_service.h"
#include "save/save_store.h"
#include "state/player_state.h"

namespace Halvenor {

enum class SaveLoadStatus {
  Loaded,
  /// There was no save, or one that could not be trusted and is now deleted.
  NotFound,
  /// The storage failed. The files are kept for another try.
  Corrupt,
};

struct SaveLoadResult {
  SaveLoadStatus status = SaveLoadStatus::NotFound;

  /// A fresh state unless one was loaded.
  PlayerState playerState;
  std::string error;
};

struct SaveWriteResult {
  bool succeeded = false;
  std::string error;
};

struct EncryptedPayloadResult {
  bool succeeded = false;

  /// The exact text of the save file, and its SHA-256 in hexadecimal.
  std::string encryptedPayload;
  std::string payloadHash;
  std::string error;
};

/// The game's only way to its save. After a kill, a power cut or a failed write at any moment, the next start loads the
/// previous save or the new one. A save that was tampered with, rolled back or is unsupported is deleted by whichever
/// operation finds it. Nothing here throws, and every `error` is a message for the player.
class LocalSaveService {
 public:
  LocalSaveService(const Application& application, const Clock& clock, FileSystem& files, Preferences& preferences,
                   Log& log);
  explicit LocalSaveService(const HostServices& host)
      : LocalSaveService(host.application, host.clock, host.files, host.preferences, host.log) {}

  /// Takes over an earlier product's save when there is none, and seals anew one that is older than the guard.
  SaveLoadResult Load();

  /// Verifies the existing save, then raises the state's revision and writes it.
  SaveWriteResult Save(PlayerState& state);

  /// The verified save, for an upload.
  EncryptedPayloadResult TryReadEncryptedPayload();

  /// Makes an envelope from the server the local save, under a fresh guard. `Load` then gives its state.
  SaveWriteResult WriteDownloadedEncryptedPayload(std::string_view encryptedPayload);

  /// Deletes the save, the guard and the guard's mirror.
  void DeleteLocalSave();

 private:
  SaveLoadResult LoadOrThrow();
  SaveLoadResult ClearLocalSaveForTamper(std::string_view reason);
  EncryptedPayloadResult TryEnsureTrustedSaveFile();
  EncryptedPayloadResult EnsureTrustedSaveFileOrThrow();
  SaveWriteResult WriteSaveDataWithoutIncrement(PlayerState& state, GuardBaseline baseline);
  PreparedGuard Seal(SaveData& data, GuardBaseline baseline);

  /// Deletes the save and logs why.
  void Clear(std::string_view warning, std::string_view reason);

  const Application& application_;
  const Clock& clock_;
  FileSystem& files_;
  Log& log_;
  SaveStore store_;
};

}  // namespace Halvenor
