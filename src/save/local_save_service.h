#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host_services.h"
#include "save/local_save_integrity_service.h"
#include "save/save_store.h"
#include "state/player_state.h"

namespace Halvenor {

enum class SaveLoadStatus {
  Loaded,
  /// There was no save, or one that could not be trusted and is now in a backup.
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
  /// When the storage failed, its own words, for a host that can say more of them than `error` does.
  std::string cause;
  /// When the save found its file untrusted and took its place: the backup that keeps that file, or is to once the
  /// next read has moved it there. The player is yet to be told of it.
  std::optional<Path> setAsideInto;
};

struct EncryptedPayloadResult {
  bool succeeded = false;

  /// The exact text of the save file, and its SHA-256 in hexadecimal.
  std::string encryptedPayload;
  std::string payloadHash;
  std::string error;
  /// As in `SaveWriteResult`.
  std::string cause;
};

/// The game's only way to its save. After a kill, a power cut or a failed write at any moment, the next start finds the
/// previous save or the new one. A save that was tampered with, rolled back or is unsupported is never loaded: the load
/// or the save that finds it moves it into a backup directory, and only the server's word deletes a save. Nothing here
/// throws, and every `error` is a message for the player.
class LocalSaveService {
 public:
  LocalSaveService(const Application& application, const Clock& clock, FileSystem& files, Preferences& preferences,
                   Log& log);
  explicit LocalSaveService(const HostServices& host)
      : LocalSaveService(host.application, host.clock, host.files, host.preferences, host.log) {}

  /// Takes over an earlier product's save into a directory that never had one, and seals anew one that is older than
  /// the guard.
  SaveLoadResult Load();

  /// Verifies the existing save, then raises the state's revision and writes it. A file that cannot be trusted goes
  /// into a backup as the state takes its place, in one step: the directory holds the one or the other, never neither.
  SaveWriteResult Save(PlayerState& state);

  /// The verified save, for an upload. A file that cannot be trusted is left for the next save to set aside.
  EncryptedPayloadResult TryReadEncryptedPayload();

  /// Makes an envelope from the server the local save, under a fresh guard. `Load` then gives its state.
  SaveWriteResult WriteDownloadedEncryptedPayload(std::string_view encryptedPayload);

  /// Deletes the save, the guard and the guard's mirror.
  void DeleteLocalSave();

  /// The full paths of the backups that keep saves set aside, the oldest first, each from the moment that its save is
  /// in it until the player has been told with `NoteBackupsAnnounced` and its files are all in it: a run that ends
  /// before both leaves the telling to the next.
  std::vector<Path> UnannouncedBackups() { return store_.UnannouncedBackups(); }
  /// False while the notes stay, because a set-aside's files could not all be brought into its backup yet.
  bool NoteBackupsAnnounced(const std::vector<Path>& told) { return store_.NoteBackupsAnnounced(told); }
  /// At the start, before anything is loaded: finishes a set-aside that a run left under way.
  void FinishSetAside() { store_.FinishSetAside(); }

 private:
  SaveLoadResult LoadOrThrow();
  SaveLoadResult SetAsideForTamper(std::string_view reason);

  /// The existing file, verified before it is written over or uploaded.
  struct CheckedSaveFile {
    EncryptedPayloadResult file;
    /// What the file is and why it cannot be trusted, for the log, when it cannot.
    std::optional<std::string> untrusted;
  };
  CheckedSaveFile CheckSaveFile();
  CheckedSaveFile CheckSaveFileOrThrow();
  static CheckedSaveFile Untrusted(std::string what);

  /// Given `inPlaceOfUntrusted`, what the existing files are and why they cannot be trusted, it writes the state and
  /// those files into a backup as one change.
  SaveWriteResult WriteSaveDataWithoutIncrement(PlayerState& state, GuardBaseline baseline,
                                                std::optional<std::string_view> inPlaceOfUntrusted = std::nullopt);
  PreparedGuard Seal(SaveData& data, GuardBaseline baseline);

  /// Moves the save into a backup and logs why and where. False, with the files left in place, when the storage fails.
  bool SetAside(std::string_view warning, std::string_view reason);

  const Application& application_;
  const Clock& clock_;
  FileSystem& files_;
  Log& log_;
  SaveStore store_;
};

}  // namespace Halvenor
