#include "save/save_store.h"

#include <algorithm>
#include <ranges>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "platform/crypto.h"

namespace Halvenor {
namespace {

constexpr std::string_view kCommittedDigestsKey = "Halvenor.LocalSave.CommittedDigests.v1";
/// The names of the backups that the player has yet to be told of, the oldest first, with a space between two.
constexpr std::string_view kUnannouncedBackupKey = "Halvenor.LocalSave.UnannouncedBackup.v1";
/// The backup that a set-aside's files are on their way into.
constexpr std::string_view kSetAsideUnderWayKey = "Halvenor.LocalSave.SetAsideUnderWay.v1";

using PreferenceChanges = std::vector<std::pair<std::string_view, std::optional<std::string>>>;

void Assign(Preferences& preferences, std::string_view key, const std::optional<std::string>& value) {
  value ? preferences.SetString(key, *value) : preferences.DeleteKey(key);
}

/// Sets each key of `changes`, or removes it where the value is none, and saves them. Should that fail, they are as
/// they were in memory too, and the error goes on.
void Change(Preferences& preferences, const PreferenceChanges& changes) {
  PreferenceChanges old;
  for (const auto& [key, value] : changes) old.emplace_back(key, preferences.GetString(key));
  try {
    for (const auto& [key, value] : changes) Assign(preferences, key, value);
    preferences.Save();
  } catch (...) {
    for (const auto& [key, value] : old) Assign(preferences, key, value);
    throw;
  }
}

std::vector<std::string> Names(const std::optional<std::string>& list) {
  std::vector<std::string> names;
  for (const auto part : std::views::split(list.value_or(""), ' ')) {
    const std::string name(part.begin(), part.end());
    if (IsBackupName(name)) names.push_back(name);
  }
  return names;
}

/// The list without those of `told`, or none when that leaves nothing.
std::optional<std::string> Without(const std::vector<std::string>& names, const std::vector<Path>& told) {
  std::vector<std::string> left;
  for (const std::string& name : names) {
    if (std::ranges::none_of(told, [&](const Path& backup) { return backup.filename() == name; })) left.push_back(name);
  }
  if (left.empty()) return std::nullopt;
  return Join(left, " ");
}

}  // namespace

SaveStore::SaveStore(FileSystem& files, Preferences& preferences, Log& log, Path directory)
    : files_(files),
      preferences_(preferences),
      log_(log),
      directory_(std::move(directory)),
      backups_(files, log, directory_) {}

Path SaveStore::SavePath() const { return directory_ / kSaveFileName; }

Path SaveStore::GuardPath() const { return directory_ / kGuardFileName; }

std::array<Path, 2> SaveStore::BackedUpFiles() const {
  // The guard first: a guard left behind without its save would be cleared as a stray, while a save left behind without
  // its guard is found untrusted again and follows it. A staged file that a read leaves behind was never decided: it
  // can never be loaded, and the next commit writes over it.
  return {GuardPath(), SavePath()};
}

bool SaveStore::HasSave() {
  Recover();
  return files_.Exists(SavePath());
}

std::string SaveStore::ReadSave() {
  Recover();
  return files_.Read(SavePath());
}

bool SaveStore::GuardOrMirrorExists() {
  Recover();
  return files_.Exists(GuardPath()) || ReadMirror();
}

std::optional<std::string> SaveStore::ReadGuard() {
  Recover();
  if (!files_.Exists(GuardPath())) return std::nullopt;
  return files_.Read(GuardPath());
}

std::optional<std::string> SaveStore::ReadMirror() { return preferences_.GetString(kGuardMirrorKey); }

void SaveStore::RestoreMirror(std::string_view mirror) {
  preferences_.SetString(kGuardMirrorKey, mirror);
  preferences_.Save();
}

void SaveStore::Commit(std::optional<std::string_view> save, const std::optional<StoredGuard>& guard) {
  std::vector<std::pair<Path, std::string_view>> changes;
  if (save) changes.emplace_back(SavePath(), *save);
  if (guard) changes.emplace_back(GuardPath(), guard->text);
  Recover();
  Stage(changes);
  DecideAndPlace(changes, guard ? guard->mirror : ReadMirror(), std::nullopt);
}

std::optional<SetAside> SaveStore::CommitInPlaceOfUntrusted(std::string_view save, const StoredGuard& guard,
                                                            std::int64_t unixSeconds) {
  Recover();
  const std::vector<std::pair<Path, std::string_view>> changes{{SavePath(), save}, {GuardPath(), guard.text}};
  // Nothing but the staged files is written before the decision: the untrusted ones move into their backup after it,
  // and a run that stops in between leaves that to the next read.
  const FilesToKeep present = FindPresentFiles();
  if (present.files.empty()) {
    Stage(changes);
    DecideAndPlace(changes, guard.mirror, std::nullopt);
    return std::nullopt;
  }
  std::optional<Path> backup = backups_.FindKeeping(present);
  const bool made = !backup;
  if (made) backup = backups_.NewName(unixSeconds);
  Stage(changes);
  const bool kept = DecideAndPlace(changes, guard.mirror, backup);
  if (made) backups_.RemoveOld(*backup);
  return SetAside{.backup = *backup, .kept = kept};
}

void SaveStore::Stage(const std::vector<std::pair<Path, std::string_view>>& changes) {
  // The last commit's renames, or its withdrawal, must be on the disk before its staged names are used again.
  files_.CreateDirectories(directory_);
  files_.SyncDirectory(directory_);
  if (files_.Exists(Staged(SavePath())) || files_.Exists(Staged(GuardPath()))) preferences_.Save();

  for (const auto& [file, contents] : changes) files_.Write(Staged(file), contents);
  files_.SyncDirectory(directory_);
}

bool SaveStore::DecideAndPlace(const std::vector<std::pair<Path, std::string_view>>& changes,
                               const std::optional<std::string>& mirror, const std::optional<Path>& setAside) {
  std::vector<std::string> digests;
  digests.reserve(changes.size());
  for (const auto& [file, contents] : changes) digests.push_back(ComputeSha256Hex(contents));
  Decide(Join(digests, " "), mirror, setAside);

  bool moved = false;
  try {
    if (setAside) MoveReplacedIntoBackup();
    moved = true;
    for (const auto& [file, contents] : changes) files_.Rename(Staged(file), file);
  } catch (const StorageError& error) {
    // The change stands, and the next read moves it into place.
    log_.Warning(Concat("Local save is committed but not yet in place: ", error.what()));
    return moved;
  }
  if (setAside) {
    try {
      EndSetAsideUnderWay(false);
    } catch (const StorageError& error) {
      // The next decision, or the next start, forgets it.
      log_.Warning(Concat("Failed to note that a local save set-aside is done: ", error.what()));
    }
  }
  return true;
}

void SaveStore::Decide(std::string_view digests, const std::optional<std::string>& mirror,
                       const std::optional<Path>& setAside) {
  // Each decision names its own set-aside, or none, so that the renames of an ordinary commit that a run leaves to the
  // next read can never move the character's own files.
  const std::optional<std::string> name = setAside ? std::optional(setAside->filename().string()) : std::nullopt;
  PreferenceChanges changes{
      {kCommittedDigestsKey, std::string(digests)}, {kGuardMirrorKey, mirror}, {kSetAsideUnderWayKey, name}};
  // An ordinary commit leaves the notes to tell of as they stand.
  if (name) changes.emplace_back(kUnannouncedBackupKey, NotesWith(*name));
  Change(preferences_, changes);
}

std::string SaveStore::NotesWith(const std::string& name) {
  std::vector<std::string> names = Names(preferences_.GetString(kUnannouncedBackupKey));
  // Set aside again before the player was told, it is told of once. One that has lost its save, as the keeping of the
  // newest backups or the player may take it, names nothing any more.
  std::erase_if(names,
                [&](const std::string& noted) { return noted == name || !backups_.HoldsSave(directory_ / noted); });
  names.push_back(name);
  // The names sort by the time of the backups.
  std::ranges::sort(names);
  return Join(names, " ");
}

void SaveStore::ClearLocalGuard() {
  Delete(GuardPath(), "Failed to delete local save guard: ");
  ForgetMirror();
}

void SaveStore::ForgetMirror() {
  try {
    Change(preferences_, {{kGuardMirrorKey, std::nullopt}, {kCommittedDigestsKey, std::nullopt}});
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to clear local save guard mirror: ", error.what()));
  }
}

void SaveStore::ClearLocalSaveFiles() {
  bool settled = true;
  try {
    Recover();
    // What an earlier delete kept, as below.
    MoveReplacedIntoBackup();
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to finish a local save commit before deleting it: ", error.what()));
    try {
      settled = !SetAsideUnderWay();
    } catch (const StorageError&) {
      settled = false;
    }
  }
  if (settled) {
    Delete(SavePath(), "Failed to delete unsupported local save: ");
    ClearLocalGuard();
    return;
  }
  // The files in place were refused and are on their way into a backup: only the save that was to replace them goes.
  for (const Path& file : BackedUpFiles()) Remove(Staged(file), "Failed to delete unsupported local save: ");
  ForgetMirror();
}

FilesToKeep SaveStore::FindPresentFiles() {
  FilesToKeep present;
  for (const Path& file : BackedUpFiles()) {
    if (!files_.Exists(file)) continue;
    present.files.push_back(file);
    present.contents.push_back(files_.Read(file));
  }
  return present;
}

Path SaveStore::MoveToBackup(std::int64_t unixSeconds) {
  Recover();
  const FilesToKeep present = FindPresentFiles();
  // A player who puts a save back that cannot be trusted, and starts again, must not push out the backups that hold
  // what could still bring the character back.
  const std::optional<Path> kept = backups_.FindKeeping(present);
  const Path backup = kept ? *kept : backups_.CopyToNew(present, unixSeconds);
  // Noted before the files leave: a run that stops in between leaves the rest to the next start.
  const std::string name = backup.filename().string();
  Change(preferences_, {{kSetAsideUnderWayKey, name}, {kUnannouncedBackupKey, NotesWith(name)}});
  RemoveKeptFiles(present, present.contents);
  try {
    // Without the mirror gone the next save would be taken for a rollback. Should it stay, it is found alone and
    // cleared.
    EndSetAsideUnderWay(true);
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to clear local save guard mirror: ", error.what()));
  }
  if (!kept) backups_.RemoveOld(backup);
  return backup;
}

bool SaveStore::RemoveKeptFiles(const FilesToKeep& present, const std::vector<std::string>& kept) {
  bool removed = false;
  for (std::size_t i = 0; i < present.files.size(); ++i) {
    if (std::ranges::count(kept, present.contents[i]) == 0) continue;
    files_.Remove(present.files[i]);
    files_.SyncDirectory(directory_);
    removed = true;
  }
  return removed;
}

bool SaveStore::IsKeptInBackup(std::string_view contents) { return backups_.AnyKeeps(contents); }

std::vector<Path> SaveStore::UnannouncedBackups() {
  std::vector<Path> backups;
  try {
    for (const std::string& name : Names(preferences_.GetString(kUnannouncedBackupKey))) {
      const Path backup = directory_ / name;
      try {
        // A note whose backup lacks the save names a folder that the player would open in vain.
        if (!backups_.HoldsSave(backup)) continue;
      } catch (const StorageError& error) {
        // Told twice is better than never.
        log_.Warning(Concat("Failed to look at a local save backup to announce: ", error.what()));
      }
      // Where the player can find it, whichever folder the game was started in.
      std::error_code ignored;
      const Path absolute = std::filesystem::absolute(backup, ignored);
      backups.push_back((absolute.empty() ? backup : absolute).lexically_normal());
    }
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to read which local save backups to announce: ", error.what()));
  }
  return backups;
}

void SaveStore::FinishSetAside() {
  try {
    FinishSetAsideOrThrow();
  } catch (const StorageError& error) {
    // The load finds the files again, and sets them aside.
    log_.Warning(Concat("Failed to finish a local save set-aside: ", error.what()));
  }
}

void SaveStore::FinishSetAsideOrThrow() {
  // A set-aside in play moves its files before its renames.
  Recover();
  const std::optional<Path> backup = SetAsideUnderWay();
  if (!backup) return;
  // One at start-up copies them first, and only then removes them.
  const bool removed = RemoveKeptFiles(FindPresentFiles(), backups_.KeptIn(*backup));
  if (removed) log_.Warning(Concat("Finished setting the local save aside into ", backup->string()));
  EndSetAsideUnderWay(removed);
}

bool SaveStore::NoteBackupsAnnounced(const std::vector<Path>& told) {
  try {
    const std::vector<std::string> names = Names(preferences_.GetString(kUnannouncedBackupKey));
    if (names.empty()) return true;
    FinishSetAsideOrThrow();
    Change(preferences_, {{kUnannouncedBackupKey, Without(names, told)}});
    return true;
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to note that a local save backup was announced: ", error.what()));
    return false;
  }
}

std::optional<Path> SaveStore::SetAsideUnderWay() {
  const std::optional<std::string> name = preferences_.GetString(kSetAsideUnderWayKey);
  return name ? backups_.Named(*name) : std::nullopt;
}

void SaveStore::EndSetAsideUnderWay(bool forgetMirror) {
  if (forgetMirror) {
    Change(
        preferences_,
        {{kSetAsideUnderWayKey, std::nullopt}, {kGuardMirrorKey, std::nullopt}, {kCommittedDigestsKey, std::nullopt}});
  } else if (preferences_.GetString(kSetAsideUnderWayKey)) {
    Change(preferences_, {{kSetAsideUnderWayKey, std::nullopt}});
  }
}

void SaveStore::Recover() {
  const bool saveIsDecided = IsDecided(Staged(SavePath()));
  if (saveIsDecided) MoveReplacedIntoBackup();
  for (const Path& file : {SavePath(), GuardPath()}) {
    const Path staged = Staged(file);
    if (!(file == SavePath() ? saveIsDecided : IsDecided(staged))) continue;

    // A run that was killed may have left its decision visible but not yet durable.
    preferences_.Save();
    files_.Rename(staged, file);
  }
  if (!saveIsDecided) return;
  try {
    EndSetAsideUnderWay(false);
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to note that a local save set-aside is done: ", error.what()));
  }
}

bool SaveStore::IsDecided(const Path& file) {
  if (!files_.Exists(file)) return false;
  const std::string digests = preferences_.GetString(kCommittedDigestsKey).value_or("");
  return digests.find(ComputeSha256Hex(files_.Read(file))) != std::string::npos;
}

void SaveStore::MoveReplacedIntoBackup() {
  const std::optional<Path> backup = SetAsideUnderWay();
  if (!backup) return;
  // A power cut must not let the renames into place overtake these: a file would be lost between its two names. A
  // backup that holds a save has it whole, and with it all that was set aside, but maybe not yet durably.
  if (backups_.HoldsSave(*backup)) {
    files_.SyncDirectory(*backup);
    files_.SyncDirectory(directory_);
    return;
  }
  files_.CreateDirectories(*backup);
  files_.SyncDirectory(directory_);
  for (const Path& file : BackedUpFiles()) {
    if (!files_.Exists(file) || IsDecided(file)) continue;
    files_.Rename(file, *backup / file.filename());
    files_.SyncDirectory(*backup);
    files_.SyncDirectory(directory_);
  }
}

void SaveStore::Delete(const Path& file, std::string_view warning) {
  for (const Path& path : {Staged(file), file}) Remove(path, warning);
}

void SaveStore::Remove(const Path& file, std::string_view warning) {
  try {
    files_.Remove(file);
  } catch (const StorageError& error) {
    log_.Warning(Concat(warning, error.what()));
  }
}

}  // namespace Halvenor
