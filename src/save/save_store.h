#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Halvenor {

inline constexpr std::string_view kSaveFileName = "halvenor.save";
inline constexpr std::string_view kGuardFileName = "halvenor.integrity";
inline constexpr std::string_view kGuardMirrorKey = "Halvenor.LocalSaveIntegrity.GuardMirror.v1";

/// Backups of saves that could not be trusted are directories of the data directory named `backup-yyyyMMdd-HHmmss-NN`
/// for the UTC time and a sequence number, so that they sort from the oldest to the newest. A directory of any other
/// name is the player's, and is never counted, pruned or read.
inline constexpr std::string_view kBackupPrefix = "backup-";
inline constexpr std::size_t kKeptBackups = 5;

/// Whether `name` is one that the game gives its backups.
bool IsBackupName(std::string_view name);

/// The text of a guard file and the mirror that goes with it.
struct StoredGuard {
  std::string text;
  std::string mirror;
};

/// Where the save, its guard and the guard's mirror are kept. The three change as one: any two that disagree would be
/// taken for tampering, which sets the save aside.
///
/// A commit stages the new files beside the old ones, then saves the new mirror and the digests of the staged files in
/// the preferences, then renames the files into place. Saving the preferences is the one step that decides. Every read
/// first renames the staged files that the preferences name and ignores any other, so an interrupted commit shows
/// whole or not at all, and an old file cannot be slipped in as a staged one.
///
/// All but the two that clear throw `StorageError` when the storage fails.
class SaveStore {
 public:
  SaveStore(FileSystem& files, Preferences& preferences, Log& log, Path directory);

  Path SavePath() const;

  bool HasSave();
  std::string ReadSave();
  bool GuardOrMirrorExists();
  std::optional<std::string> ReadGuard();
  std::optional<std::string> ReadMirror();
  void RestoreMirror(std::string_view mirror);

  /// Replaces what is given and keeps the rest. Once it returns, the change survives a power cut.
  void Commit(std::optional<std::string_view> save, const std::optional<StoredGuard>& guard);

  /// Both delete as much as they can and log the rest.
  void ClearLocalGuard();
  void ClearLocalSaveFiles();

  /// Moves the save and the guard into a new backup directory named for `unixSeconds`, forgets the mirror, and keeps
  /// only the newest backups. Files that a backup already holds byte for byte are removed instead, so that setting the
  /// same save aside again costs no other backup. Gives the backup that holds them. Each file is copied first and
  /// removed once the backup is noted, so that a power cut leaves it in place, in the backup or both, and the backup
  /// to be told of until `NoteBackupAnnounced`. Backups that a stopped run left without a save are removed.
  Path MoveToBackup(std::int64_t unixSeconds);

  /// Commits `save` and `guard` in the place of files that cannot be trusted, which go into a backup, as `MoveToBackup`
  /// would have them. The new files and the note of the backup are one decision, after which the old files move into
  /// the backup and the new ones into place, so that a kill or a power cut leaves the old files, or the new ones with
  /// the old in the backup to be told of. Gives that backup; none when there were no files to keep.
  std::optional<Path> CommitInPlaceOfUntrusted(std::string_view save, const StoredGuard& guard,
                                               std::int64_t unixSeconds);

  /// Whether a backup holds a file with exactly these contents. Throws `StorageError` when a backup cannot be read.
  bool IsKeptInBackup(std::string_view contents);

  /// The full path of the backup that keeps the last save set aside, while the player is yet to be told of it, even
  /// when a run ended before it could say so. None when the backup lacks the save, as a move that never took place
  /// leaves it: the save is then found and set aside anew. Never throws.
  std::optional<Path> UnannouncedBackup();

  /// Completes a set-aside that a run left half done, after its note and before its files had left: what the noted
  /// backup keeps byte for byte leaves the directory, so that the load does not find it and tell of it again. For the
  /// start, before anything is loaded. Never throws.
  void CompleteUnannouncedSetAside();

  /// The player has been told of the backup: the one way in which the note of a set-aside ends. Never throws: a note
  /// that stays is told of again.
  void NoteBackupAnnounced();

 private:
  Path GuardPath() const;
  /// The files that a backup takes, in the order in which they are moved.
  std::array<Path, 2> BackedUpFiles() const;
  /// Those of `BackedUpFiles` that are there, with their contents.
  struct PresentFiles {
    std::vector<Path> files;
    std::vector<std::string> contents;
  };
  PresentFiles FindPresentFiles();
  /// Finishes the renames of a commit that the preferences decided, moving first what a set-aside replaces.
  void Recover();
  /// Whether `file` is one that the last decision committed.
  bool IsDecided(const Path& file);
  /// For a decided set-aside: moves the untrusted files that the staged ones replace into the noted backup, unless it
  /// has them already.
  void MoveReplacedIntoNotedBackup();
  /// Writes `changes` under their staging names, durably.
  void Stage(const std::vector<std::pair<Path, std::string_view>>& changes);
  /// Decides the staged `changes` together with `mirror` and `note`, the backup to be told of, and renames them into
  /// place.
  void DecideAndPlace(const std::vector<std::pair<Path, std::string_view>>& changes,
                      const std::optional<std::string>& mirror, const std::optional<Path>& note);
  void Decide(std::string_view digests, const std::optional<std::string>& mirror, const std::optional<Path>& note);
  void Delete(const Path& file, std::string_view warning);
  /// Removes the guard's mirror and the committed digests from the preferences, or logs why it could not.
  void ForgetMirror();
  /// The name of the next backup, after every other made in the same second.
  Path NewBackupName(std::int64_t unixSeconds);
  /// A backup that holds `present` already, with its names made durable, if one does.
  std::optional<Path> FindBackupKeeping(const PresentFiles& present);
  /// The backup that the note names, if it names one by a backup's name.
  std::optional<Path> NotedBackup();
  /// Writes copies of `present` into a new backup, durably, and gives it. One that cannot be written whole is removed.
  Path CopyToNewBackup(const PresentFiles& present, std::int64_t unixSeconds);
  /// Removes a backup and what it holds, or logs `warning` with why it could not.
  void RemoveBackup(const Path& backup, std::string_view warning);
  /// The backup that holds every one of `contents`, if one does. Throws `StorageError` when a backup cannot be read.
  std::optional<Path> FindBackupHolding(const std::vector<std::string>& contents);
  /// Records, durably, that `backup` is to be told of.
  void NoteUnannouncedBackup(const Path& backup);
  /// The contents of the game's files in `backup`.
  std::vector<std::string> KeptIn(const Path& backup);
  /// Removes, guard first, the files of `present` whose contents are among `kept`.
  void RemoveKeptFiles(const PresentFiles& present, const std::vector<std::string>& kept);
  std::vector<Path> Backups();
  void RemoveOldBackups(const Path& newest);

  FileSystem& files_;
  Preferences& preferences_;
  Log& log_;
  Path directory_;
};

}  // namespace Halvenor
