#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/log.h"

namespace Halvenor {

inline constexpr std::string_view kSaveFileName = "halvenor.save";
inline constexpr std::string_view kGuardFileName = "halvenor.integrity";

/// Backups of saves that could not be trusted are directories of the data directory named `backup-yyyyMMdd-HHmmss-NN`
/// for the UTC time and a sequence number, so that they sort from the oldest to the newest. A directory of any other
/// name is the player's, and is never counted, pruned or read.
inline constexpr std::string_view kBackupPrefix = "backup-";
inline constexpr std::size_t kKeptBackups = 5;

/// The name under which a file is written, and synced, before it takes its own: a file under its own name is whole.
inline Path Staged(Path file) { return file += ".new"; }

/// Whether `name` is one that the game gives its backups.
bool IsBackupName(std::string_view name);

/// Files of the data directory that are on their way into a backup, with their contents.
struct FilesToKeep {
  std::vector<Path> files;
  std::vector<std::string> contents;
};

/// The backup directories beside the save: what they hold, where the next one goes, and which are old enough to go. A
/// backup that holds a save holds whole everything that was set aside with it. All but `RemoveOld` throw
/// `StorageError` when the storage fails.
class SaveBackups {
 public:
  SaveBackups(FileSystem& files, Log& log, Path directory);

  /// The backup of that name, if it is one that the game gives.
  std::optional<Path> Named(std::string_view name) const;

  bool HoldsSave(const Path& backup);

  /// The contents of the game's files in `backup`. Whatever else the player keeps in it is theirs.
  std::vector<std::string> KeptIn(const Path& backup);

  /// Whether a backup holds a file with exactly these contents.
  bool AnyKeeps(std::string_view contents);

  /// A backup that holds all of `files` already, with its names made durable, if one does. A backup that cannot be
  /// read now may hold these very files, so the error goes to the caller, and the files stay where they are.
  std::optional<Path> FindKeeping(const FilesToKeep& files);

  /// The name of the next backup, after every other made in the same second.
  Path NewName(std::int64_t unixSeconds);

  /// Writes copies of `files` into a new backup, durably, and gives it. One that cannot be written whole is removed.
  Path CopyToNew(const FilesToKeep& files, std::int64_t unixSeconds);

  /// Makes room for `newest`: the others beyond the newest `kKeptBackups` go, and so do those that a stopped run left
  /// without a save. Logs what it cannot remove.
  void RemoveOld(const Path& newest);

 private:
  std::vector<Path> All();
  /// Removes a backup and what it holds, or logs `warning` with why it could not.
  void Remove(const Path& backup, std::string_view warning);

  FileSystem& files_;
  Log& log_;
  Path directory_;
};

}  // namespace Halvenor
