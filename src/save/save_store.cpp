#include "save/save_store.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <system_error>
#include <utility>

#include "base/number_format.h"
#include "base/text.h"
#include "platform/crypto.h"

namespace Halvenor {
namespace {

constexpr std::string_view kCommittedDigestsKey = "Halvenor.LocalSave.CommittedDigests.v1";
/// The backup that the player has yet to be told of.
constexpr std::string_view kUnannouncedBackupKey = "Halvenor.LocalSave.UnannouncedBackup.v1";

constexpr int kBackupsInOneSecond = 100;

Path Staged(Path file) { return file += ".new"; }

/// The UTC time as yyyyMMdd-HHmmss, within the years 1970 to 9999.
std::string FormatBackupTime(std::int64_t unixSeconds) {
  using namespace std::chrono;
  constexpr std::int64_t kLast = 253'402'300'799;  // 9999-12-31 23:59:59
  const sys_seconds time{seconds{std::clamp<std::int64_t>(unixSeconds, 0, kLast)}};
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  const auto twoDigits = [](std::int64_t value) { return PadWithZeros(value, 2); };
  return Concat(int{date.year()}, twoDigits(unsigned{date.month()}), twoDigits(unsigned{date.day()}), '-',
                twoDigits(clock.hours().count()), twoDigits(clock.minutes().count()),
                twoDigits(clock.seconds().count()));
}

void Assign(Preferences& preferences, std::string_view key, const std::optional<std::string>& value) {
  value ? preferences.SetString(key, *value) : preferences.DeleteKey(key);
}

}  // namespace

bool IsBackupName(std::string_view name) {
  // '#' stands for a digit.
  constexpr std::string_view kPattern = "backup-########-######-##";
  if (name.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool fits = kPattern[i] == '#' ? name[i] >= '0' && name[i] <= '9' : name[i] == kPattern[i];
    if (!fits) return false;
  }
  return true;
}

SaveStore::SaveStore(FileSystem& files, Preferences& preferences, Log& log, Path directory)
    : files_(files), preferences_(preferences), log_(log), directory_(std::move(directory)) {}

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

std::optional<Path> SaveStore::CommitInPlaceOfUntrusted(std::string_view save, const StoredGuard& guard,
                                                        std::int64_t unixSeconds) {
  Recover();
  // Nothing but the staged files is written before the decision: the untrusted ones move into their backup after it,
  // and a run that stops in between leaves that to the next read.
  const PresentFiles present = FindPresentFiles();
  std::optional<Path> backup;
  bool made = false;
  if (!present.files.empty()) {
    backup = FindBackupKeeping(present);
    if (!backup) {
      backup = NewBackupName(unixSeconds);
      made = true;
    }
  }
  const std::vector<std::pair<Path, std::string_view>> changes{{SavePath(), save}, {GuardPath(), guard.text}};
  Stage(changes);
  DecideAndPlace(changes, guard.mirror, backup);
  if (made) RemoveOldBackups(*backup);
  return backup;
}

void SaveStore::Stage(const std::vector<std::pair<Path, std::string_view>>& changes) {
  // The last commit's renames, or its withdrawal, must be on the disk before its staged names are used again.
  files_.CreateDirectories(directory_);
  files_.SyncDirectory(directory_);
  if (files_.Exists(Staged(SavePath())) || files_.Exists(Staged(GuardPath()))) preferences_.Save();

  for (const auto& [file, contents] : changes) files_.Write(Staged(file), contents);
  files_.SyncDirectory(directory_);
}

void SaveStore::DecideAndPlace(const std::vector<std::pair<Path, std::string_view>>& changes,
                               const std::optional<std::string>& mirror, const std::optional<Path>& note) {
  std::vector<std::string> digests;
  digests.reserve(changes.size());
  for (const auto& [file, contents] : changes) digests.push_back(ComputeSha256Hex(contents));
  Decide(Join(digests, " "), mirror, note);

  try {
    if (note) MoveReplacedIntoNotedBackup();
    for (const auto& [file, contents] : changes) files_.Rename(Staged(file), file);
  } catch (const StorageError& error) {
    // The change stands, and the next read moves it into place.
    log_.Warning(Concat("Local save is committed but not yet in place: ", error.what()));
  }
}

void SaveStore::ClearLocalGuard() {
  Delete(GuardPath(), "Failed to delete local save guard: ");
  ForgetMirror();
}

void SaveStore::ForgetMirror() {
  try {
    preferences_.DeleteKey(kGuardMirrorKey);
    preferences_.DeleteKey(kCommittedDigestsKey);
    preferences_.Save();
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to clear local save guard mirror: ", error.what()));
  }
}

void SaveStore::ClearLocalSaveFiles() {
  // A set-aside still to be finished keeps its files: only the save that replaced them goes.
  try {
    Recover();
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to finish a local save commit before deleting it: ", error.what()));
  }
  Delete(SavePath(), "Failed to delete unsupported local save: ");
  ClearLocalGuard();
}

SaveStore::PresentFiles SaveStore::FindPresentFiles() {
  PresentFiles present;
  for (const Path& file : BackedUpFiles()) {
    if (!files_.Exists(file)) continue;
    present.files.push_back(file);
    present.contents.push_back(files_.Read(file));
  }
  return present;
}

Path SaveStore::MoveToBackup(std::int64_t unixSeconds) {
  Recover();
  const PresentFiles present = FindPresentFiles();
  // A player who puts a save back that cannot be trusted, and starts again, must not push out the backups that hold
  // what could still bring the character back.
  const std::optional<Path> kept = FindBackupKeeping(present);
  const Path backup = kept ? *kept : CopyToNewBackup(present, unixSeconds);
  // The note before the files leave: a run that stops in between leaves it to the next start to complete.
  NoteUnannouncedBackup(backup);
  RemoveKeptFiles(present, present.contents);
  // Without this the next save would be taken for a rollback. Should it fail, the mirror is found alone and cleared.
  ForgetMirror();
  if (!kept) RemoveOldBackups(backup);
  return backup;
}

std::optional<Path> SaveStore::FindBackupKeeping(const PresentFiles& present) {
  const auto kept = FindBackupHolding(present.contents);
  if (kept) {
    // It may be the copy of a run that stopped before the copy's names were on the disk.
    files_.SyncDirectory(*kept);
    files_.SyncDirectory(directory_);
  }
  return kept;
}

std::vector<std::string> SaveStore::KeptIn(const Path& backup) {
  // Only the game's own files: whatever else the player keeps in it is theirs.
  std::vector<std::string> kept;
  for (const Path& file : BackedUpFiles()) {
    const Path copy = backup / file.filename();
    if (files_.Exists(copy)) kept.push_back(files_.Read(copy));
  }
  return kept;
}

void SaveStore::RemoveKeptFiles(const PresentFiles& present, const std::vector<std::string>& kept) {
  for (std::size_t i = 0; i < present.files.size(); ++i) {
    if (std::ranges::count(kept, present.contents[i]) == 0) continue;
    files_.Remove(present.files[i]);
    files_.SyncDirectory(directory_);
  }
}

bool SaveStore::IsKeptInBackup(std::string_view contents) {
  return FindBackupHolding({std::string(contents)}).has_value();
}

std::optional<Path> SaveStore::NotedBackup() {
  const std::optional<std::string> name = preferences_.GetString(kUnannouncedBackupKey);
  if (!name || !IsBackupName(*name)) return std::nullopt;
  return directory_ / *name;
}

std::optional<Path> SaveStore::UnannouncedBackup() {
  std::optional<Path> noted;
  try {
    noted = NotedBackup();
    // A note without the save names a folder that the player would open in vain.
    if (!noted || !files_.Exists(*noted / kSaveFileName)) return std::nullopt;
  } catch (const StorageError& error) {
    // Told twice is better than never.
    log_.Warning(Concat("Failed to look at a local save backup to announce: ", error.what()));
    if (!noted) return std::nullopt;
  }
  // Where the player can find it, whichever folder the game was started in.
  const Path& backup = *noted;
  std::error_code ignored;
  const Path absolute = std::filesystem::absolute(backup, ignored);
  return (absolute.empty() ? backup : absolute).lexically_normal();
}

void SaveStore::CompleteUnannouncedSetAside() {
  try {
    const std::optional<Path> noted = NotedBackup();
    if (!noted) return;
    Recover();
    const PresentFiles present = FindPresentFiles();
    const std::vector<std::string> kept = KeptIn(*noted);
    const auto isKept = [&](const std::string& contents) { return std::ranges::count(kept, contents) > 0; };
    if (!std::ranges::any_of(present.contents, isKept)) return;
    log_.Warning(Concat("Completing the set-aside of the local save into ", noted->string()));
    RemoveKeptFiles(present, kept);
    ForgetMirror();
  } catch (const StorageError& error) {
    // The load finds the files again, and sets them aside.
    log_.Warning(Concat("Failed to complete a local save set-aside: ", error.what()));
  }
}

void SaveStore::NoteBackupAnnounced() {
  try {
    preferences_.DeleteKey(kUnannouncedBackupKey);
    preferences_.Save();
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to note that a local save backup was announced: ", error.what()));
  }
}

void SaveStore::NoteUnannouncedBackup(const Path& backup) {
  preferences_.SetString(kUnannouncedBackupKey, backup.filename().string());
  preferences_.Save();
}

std::optional<Path> SaveStore::FindBackupHolding(const std::vector<std::string>& contents) {
  // A backup that cannot be read now may hold these very files. Taking it for one that does not would make a copy that
  // pushes out an older backup, so the error goes to the caller, and the files stay where they are until it passes.
  for (const Path& backup : Backups()) {
    const std::vector<std::string> held = KeptIn(backup);
    if (std::ranges::all_of(contents, [&](const std::string& text) { return std::ranges::count(held, text) > 0; })) {
      return backup;
    }
  }
  return std::nullopt;
}

Path SaveStore::CopyToNewBackup(const PresentFiles& present, std::int64_t unixSeconds) {
  const Path backup = NewBackupName(unixSeconds);
  files_.CreateDirectories(backup);
  try {
    // Each under a staging name first, and in turn, so that a copy under its own name is whole, and the save, which
    // comes last, makes a backup whole.
    for (std::size_t i = 0; i < present.files.size(); ++i) {
      const Path copy = backup / present.files[i].filename();
      files_.Write(Staged(copy), present.contents[i]);
      files_.Rename(Staged(copy), copy);
      files_.SyncDirectory(backup);
    }
    files_.SyncDirectory(directory_);
  } catch (const StorageError&) {
    // Half a backup would count among those kept, and push out one that holds a save.
    RemoveBackup(backup, "Kept a local save backup that the copy left behind: ");
    throw;
  }
  return backup;
}

void SaveStore::RemoveBackup(const Path& backup, std::string_view warning) {
  try {
    for (const Path& file : files_.List(backup)) files_.Remove(file);
    files_.RemoveDirectory(backup);
  } catch (const StorageError& error) {
    log_.Warning(Concat(warning, error.what()));
  }
}

Path SaveStore::NewBackupName(std::int64_t unixSeconds) {
  const std::string stem = Concat(kBackupPrefix, FormatBackupTime(unixSeconds), '-');
  // After the last of this second, not in a gap that pruning left: a clock that stands still must not make the newest
  // backup sort before older ones, which would then outlive it.
  int sequence = 0;
  for (const Path& backup : Backups()) {
    const std::string name = backup.filename().string();
    if (!name.starts_with(stem)) continue;
    int taken = -1;
    std::from_chars(name.data() + stem.size(), name.data() + name.size(), taken);
    sequence = std::max(sequence, taken + 1);
  }
  if (sequence >= kBackupsInOneSecond) throw StorageError(Concat("too many backups made at ", stem));
  return directory_ / Concat(stem, PadWithZeros(sequence, 2));
}

std::vector<Path> SaveStore::Backups() {
  if (!files_.Exists(directory_)) return {};
  std::vector<Path> backups = files_.List(directory_);
  std::erase_if(backups, [](const Path& entry) { return !IsBackupName(entry.filename().string()); });
  std::ranges::sort(backups);
  return backups;
}

void SaveStore::RemoveOldBackups(const Path& newest) {
  try {
    std::vector<Path> backups = Backups();
    std::erase(backups, newest);
    // A backup without a save is what a run left that stopped while it made one, and the save is in a newer one now.
    for (const Path& backup : backups) {
      if (!files_.Exists(backup / kSaveFileName))
        RemoveBackup(backup, "Failed to remove an unfinished local save backup: ");
    }
    std::erase_if(backups, [&](const Path& backup) { return !files_.Exists(backup); });
    while (backups.size() >= kKeptBackups) {
      RemoveBackup(backups.front(), "Failed to remove an old local save backup: ");
      backups.erase(backups.begin());
    }
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to remove an old local save backup: ", error.what()));
  }
}

void SaveStore::Recover() {
  const bool saveIsDecided = IsDecided(Staged(SavePath()));
  if (saveIsDecided) MoveReplacedIntoNotedBackup();
  for (const Path& file : {SavePath(), GuardPath()}) {
    const Path staged = Staged(file);
    if (!(file == SavePath() ? saveIsDecided : IsDecided(staged))) continue;

    // A run that was killed may have left its decision visible but not yet durable.
    preferences_.Save();
    files_.Rename(staged, file);
  }
}

bool SaveStore::IsDecided(const Path& file) {
  if (!files_.Exists(file)) return false;
  const std::string digests = preferences_.GetString(kCommittedDigestsKey).value_or("");
  return digests.find(ComputeSha256Hex(files_.Read(file))) != std::string::npos;
}

void SaveStore::MoveReplacedIntoNotedBackup() {
  const std::optional<Path> noted = NotedBackup();
  // A backup that holds a save has it whole, and with it all that was set aside.
  if (!noted || files_.Exists(*noted / kSaveFileName)) return;
  const Path& backup = *noted;

  // A power cut must not let the renames into place overtake these: a file would be lost between its two names.
  files_.CreateDirectories(backup);
  files_.SyncDirectory(directory_);
  for (const Path& file : BackedUpFiles()) {
    if (!files_.Exists(file) || IsDecided(file)) continue;
    files_.Rename(file, backup / file.filename());
    files_.SyncDirectory(backup);
    files_.SyncDirectory(directory_);
  }
}

void SaveStore::Decide(std::string_view digests, const std::optional<std::string>& mirror,
                       const std::optional<Path>& note) {
  const auto oldDigests = preferences_.GetString(kCommittedDigestsKey);
  const auto oldMirror = ReadMirror();
  const auto oldNote = preferences_.GetString(kUnannouncedBackupKey);
  // A note only comes with the commit that sets files aside. One that names a backup without its save names nothing,
  // and must not be taken for this commit's, which would move the character's own files into it.
  const std::optional<Path> noted = NotedBackup();
  const bool noteNamesNothing = oldNote && !(noted && files_.Exists(*noted / kSaveFileName));
  try {
    preferences_.SetString(kCommittedDigestsKey, digests);
    Assign(preferences_, kGuardMirrorKey, mirror);
    if (note) {
      preferences_.SetString(kUnannouncedBackupKey, note->filename().string());
    } else if (noteNamesNothing) {
      preferences_.DeleteKey(kUnannouncedBackupKey);
    }
    preferences_.Save();
  } catch (...) {
    // This run goes on with the old files. The staged ones stay, in case the decision reached the disk after all.
    Assign(preferences_, kCommittedDigestsKey, oldDigests);
    Assign(preferences_, kGuardMirrorKey, oldMirror);
    Assign(preferences_, kUnannouncedBackupKey, oldNote);
    throw;
  }
}

void SaveStore::Delete(const Path& file, std::string_view warning) {
  for (const Path& path : {Staged(file), file}) {
    try {
      files_.Remove(path);
    } catch (const StorageError& error) {
      log_.Warning(Concat(warning, error.what()));
    }
  }
}

}  // namespace Halvenor
