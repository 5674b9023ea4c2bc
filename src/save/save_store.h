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
#include "save/save_backups.h"

namespace Halvenor {

inline constexpr std::string_view kGuardMirrorKey = "Halvenor.LocalSaveIntegrity.GuardMirror.v1";

/// The text of a guard file and the mirror that goes with it.
struct StoredGuard {
  std::string text;
  std::string mirror;
};

/// What a commit in the place of untrusted files did with them.
struct SetAside {
  /// The backup that keeps them, or is to once the next read has moved them.
  Path backup;
  /// Whether they are in it already. The new files may still be on their way into place, which the next read finishes.
  bool kept = false;
};

/// Where the save, its guard and the guard's mirror are kept. The three change as one: any two that disagree would be
/// taken for tampering, which sets the save aside.
///
/// A commit stages the new files beside the old ones, then saves the new mirror and the digests of the staged files in
/// the preferences, then renames the files into place. Saving the preferences is the one step that decides. Every read
/// first renames the staged files that the preferences name and ignores any other, so an interrupted commit shows
/// whole or not at all, and an old file cannot be slipped in as a staged one.
///
/// Files set aside go into a backup. Two facts in the preferences follow each set-aside: the backup that its files are
/// still on their way into, until they have all left the directory, and the backup among those that the player is yet
/// to be told of, which leaves that list only once both the player has been told and the files have arrived.
///
/// All but those that say they never throw throw `StorageError` when the storage fails.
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

  /// Both delete as much as they can and log the rest, and never throw. A set-aside that cannot be finished keeps its
  /// files.
  void ClearLocalGuard();
  void ClearLocalSaveFiles();

  /// Moves the save and the guard into a new backup directory named for `unixSeconds`, forgets the mirror, and keeps
  /// only the newest backups. Files that a backup already holds byte for byte are removed instead, so that setting the
  /// same save aside again costs no other backup. Gives the backup that holds them. Each file is copied first and
  /// removed once the set-aside is noted, so that a power cut leaves it in place, in the backup or both, with the rest
  /// to the next start.
  Path MoveToBackup(std::int64_t unixSeconds);

  /// Commits `save` and `guard` in the place of files that cannot be trusted, which go into a backup, as `MoveToBackup`
  /// would have them. The new files and the notes of the set-aside are one decision, after which the old files move
  /// into the backup and only then the new ones into place, so that a kill, a power cut or a failure leaves the old
  /// files, or the new ones with the old on their way into the backup or in it. None when there were no files to keep.
  std::optional<SetAside> CommitInPlaceOfUntrusted(std::string_view save, const StoredGuard& guard,
                                                   std::int64_t unixSeconds);

  /// Whether a backup holds a file with exactly these contents.
  bool IsKeptInBackup(std::string_view contents);

  /// The full paths of the backups that keep saves set aside, the oldest first, while the player is yet to be told of
  /// them, even when a run ended before it could say so. A backup that lacks its save, as before a move, is left out:
  /// the next start finishes the move first. Never throws.
  std::vector<Path> UnannouncedBackups();

  /// Finishes a set-aside that a run left under way: files on their way into the backup get there, so that the load
  /// does not find them and tell of them again. For the start, before anything is loaded. Never throws.
  void FinishSetAside();

  /// The player has been told of the backups `told`. Their notes end once the set-aside's files are all in its backup,
  /// which this first tries to bring about. False while the notes stay, to be ended by a later call or told of at the
  /// next start. Never throws.
  bool NoteBackupsAnnounced(const std::vector<Path>& told);

 private:
  Path GuardPath() const;
  /// The files that a backup takes, in the order in which they are moved.
  std::array<Path, 2> BackedUpFiles() const;
  FilesToKeep FindPresentFiles();

  /// Finishes the renames of a commit that the preferences decided, moving first what a set-aside replaces.
  void Recover();
  /// Whether `file` is one that the last decision committed.
  bool IsDecided(const Path& file);
  /// For a decided set-aside: moves the untrusted files that the staged ones replace into its backup, unless it has
  /// them already.
  void MoveReplacedIntoBackup();
  /// The backup that a set-aside's files are on their way into, if one is.
  std::optional<Path> SetAsideUnderWay();
  /// Forgets, once its files are all in the backup, the set-aside under way, and with `forgetMirror` the guard's
  /// mirror too.
  void EndSetAsideUnderWay(bool forgetMirror);
  void FinishSetAsideOrThrow();

  /// Writes `changes` under their staging names, durably.
  void Stage(const std::vector<std::pair<Path, std::string_view>>& changes);
  /// Decides the staged `changes` together with `mirror` and, for a set-aside, its backup, and renames them into place.
  /// Gives whether the files of the set-aside are in its backup by now: if not, the next read moves them.
  bool DecideAndPlace(const std::vector<std::pair<Path, std::string_view>>& changes,
                      const std::optional<std::string>& mirror, const std::optional<Path>& setAside);
  void Decide(std::string_view digests, const std::optional<std::string>& mirror, const std::optional<Path>& setAside);
  /// The list of backups to tell of, with `name` the newest.
  std::string NotesWith(const std::string& name);
  /// Removes `file` and its staged copy, or logs `warning` with why it could not.
  void Delete(const Path& file, std::string_view warning);
  void Remove(const Path& file, std::string_view warning);
  /// Removes the guard's mirror and the committed digests from the preferences, or logs why it could not.
  void ForgetMirror();
  /// Removes, guard first, the files of `present` whose contents are among `kept`. Gives whether it removed any.
  bool RemoveKeptFiles(const FilesToKeep& present, const std::vector<std::string>& kept);

  FileSystem& files_;
  Preferences& preferences_;
  Log& log_;
  Path directory_;
  SaveBackups backups_;
};

}  // namespace Halvenor
