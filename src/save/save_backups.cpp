#include "save/save_backups.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor {
namespace {

constexpr int kBackupsInOneSecond = 100;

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

SaveBackups::SaveBackups(FileSystem& files, Log& log, Path directory)
    : files_(files), log_(log), directory_(std::move(directory)) {}

std::optional<Path> SaveBackups::Named(std::string_view name) const {
  if (!IsBackupName(name)) return std::nullopt;
  return directory_ / name;
}

bool SaveBackups::HoldsSave(const Path& backup) { return files_.Exists(backup / kSaveFileName); }

std::vector<std::string> SaveBackups::KeptIn(const Path& backup) {
  std::vector<std::string> kept;
  for (const std::string_view name : {kGuardFileName, kSaveFileName}) {
    const Path copy = backup / name;
    if (files_.Exists(copy)) kept.push_back(files_.Read(copy));
  }
  return kept;
}

bool SaveBackups::AnyKeeps(std::string_view contents) {
  return std::ranges::any_of(All(),
                             [&](const Path& backup) { return std::ranges::count(KeptIn(backup), contents) > 0; });
}

std::optional<Path> SaveBackups::FindKeeping(const FilesToKeep& files) {
  for (const Path& backup : All()) {
    const std::vector<std::string> held = KeptIn(backup);
    const auto isHeld = [&](const std::string& text) { return std::ranges::count(held, text) > 0; };
    if (!std::ranges::all_of(files.contents, isHeld)) continue;
    // It may be the copy of a run that stopped before the copy's names were on the disk.
    files_.SyncDirectory(backup);
    files_.SyncDirectory(directory_);
    return backup;
  }
  return std::nullopt;
}

Path SaveBackups::NewName(std::int64_t unixSeconds) {
  const std::string stem = Concat(kBackupPrefix, FormatBackupTime(unixSeconds), '-');
  // After the last of this second, not in a gap that pruning left: a clock that stands still must not make the newest
  // backup sort before older ones, which would then outlive it.
  int sequence = 0;
  for (const Path& backup : All()) {
    const std::string name = backup.filename().string();
    if (!name.starts_with(stem)) continue;
    int taken = -1;
    std::from_chars(name.data() + stem.size(), name.data() + name.size(), taken);
    sequence = std::max(sequence, taken + 1);
  }
  if (sequence >= kBackupsInOneSecond) throw StorageError(Concat("too many backups made at ", stem));
  return directory_ / Concat(stem, PadWithZeros(sequence, 2));
}

Path SaveBackups::CopyToNew(const FilesToKeep& files, std::int64_t unixSeconds) {
  const Path backup = NewName(unixSeconds);
  files_.CreateDirectories(backup);
  try {
    // Each under a staging name first, and in turn, so that a copy under its own name is whole, and the save, which
    // comes last, makes a backup whole.
    for (std::size_t i = 0; i < files.files.size(); ++i) {
      const Path copy = backup / files.files[i].filename();
      files_.Write(Staged(copy), files.contents[i]);
      files_.Rename(Staged(copy), copy);
      files_.SyncDirectory(backup);
    }
    files_.SyncDirectory(directory_);
  } catch (const StorageError&) {
    // Half a backup would count among those kept, and push out one that holds a save.
    Remove(backup, "Kept a local save backup that the copy left behind: ");
    throw;
  }
  return backup;
}

void SaveBackups::RemoveOld(const Path& newest) {
  try {
    std::vector<Path> backups = All();
    std::erase(backups, newest);
    // A backup without a save is what a run left that stopped while it made one, and the save is in a newer one now.
    for (const Path& backup : backups) {
      if (!HoldsSave(backup)) Remove(backup, "Failed to remove an unfinished local save backup: ");
    }
    std::erase_if(backups, [&](const Path& backup) { return !files_.Exists(backup); });
    while (backups.size() >= kKeptBackups) {
      Remove(backups.front(), "Failed to remove an old local save backup: ");
      backups.erase(backups.begin());
    }
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to remove an old local save backup: ", error.what()));
  }
}

std::vector<Path> SaveBackups::All() {
  if (!files_.Exists(directory_)) return {};
  std::vector<Path> backups = files_.List(directory_);
  std::erase_if(backups, [](const Path& entry) { return !IsBackupName(entry.filename().string()); });
  std::ranges::sort(backups);
  return backups;
}

void SaveBackups::Remove(const Path& backup, std::string_view warning) {
  try {
    for (const Path& file : files_.List(backup)) files_.Remove(file);
    files_.RemoveDirectory(backup);
  } catch (const StorageError& error) {
    log_.Warning(Concat(warning, error.what()));
  }
}

}  // namespace Halvenor
