#pragma once

#include <optional>

#include "host/file_preferences.h"
#include "platform/manual_clock.h"
#include "save/local_save_service.h"
#include "support/fake_application.h"
#include "support/fake_file_system.h"
#include "support/fake_log.h"

namespace Halvenor {

/// A named player, told from the others by their crystals.
inline PlayerState PlayerWithCrystals(std::int64_t crystals) {
  PlayerState state;
  state.TryCreateName("青岚", ManualClock());
  state.crystals = crystals;
  return state;
}

/// The least record that the validator accepts, with no integrity fields.
inline SaveData UnsignedRecord(std::int64_t crystals = 0) {
  return {.playerName = "青岚",
          .saveCode = "ABCDEFGH23456789",
          .deviceId = "0123456789abcdef0123456789abcdef",
          .crystals = crystals};
}

/// The oldest backup that `saves`, a save service or store, has yet to tell the player of.
inline std::optional<Path> FirstToTellOf(auto& saves) {
  const std::vector<Path> backups = saves.UnannouncedBackups();
  return backups.empty() ? std::nullopt : std::optional(backups.front());
}

/// An installation of the game on a fake disk, with its real preferences file.
struct Installation {
  explicit Installation(FakeFileSystem disk = {}) : files(std::move(disk)) {}

  SaveStore Store() { return {files, preferences, log, directory}; }

  /// The crystals of the player that loads; none when there is no save, and -1 when the storage fails.
  std::optional<std::int64_t> LoadCrystals() {
    const SaveLoadResult result = saves.Load();
    if (result.status == SaveLoadStatus::NotFound) return std::nullopt;
    return result.status == SaveLoadStatus::Loaded ? result.playerState.crystals.Value() : -1;
  }

  /// Tells the player of the backup that keeps a save set aside, as the game does once they have read of it. Gives the
  /// backup, when there was one to tell of.
  std::optional<Path> TellOfBackup() {
    std::optional<Path> backup = FirstToTellOf(saves);
    if (backup) saves.NoteBackupsAnnounced({*backup});
    return backup;
  }

  FakeApplication application;
  Path directory = application.dataDirectory;
  Path savePath = directory / kSaveFileName;
  Path guardPath = directory / kGuardFileName;
  Path preferencesPath = directory / FilePreferences::kFileName;
  Path legacyDirectory = directory.parent_path() / "赤霄归墟3";

  ManualClock clock;
  FakeLog log;
  FakeFileSystem files;
  FilePreferences preferences{files, directory, log};
  LocalSaveService saves{application, clock, files, preferences, log};
};

/// Leaves a signed save with its guard where an earlier product would have.
inline void PutLegacySave(FakeFileSystem& files, const Path& directory, std::int64_t crystals) {
  Installation earlier;
  PlayerState state = PlayerWithCrystals(crystals);
  earlier.saves.Save(state);
  files.Put(directory / kSaveFileName, earlier.files.Read(earlier.savePath));
  files.Put(directory / kGuardFileName, earlier.files.Read(earlier.guardPath));
}

}  // namespace Halvenor
