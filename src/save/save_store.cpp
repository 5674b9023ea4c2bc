#include "save/save_store.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/crypto.h"

namespace Halvenor {
namespace {

constexpr std::string_view kCommittedDigestsKey = "Halvenor.LocalSave.CommittedDigests.v1";

Path Staged(Path file) { return file += ".new"; }

void Assign(Preferences& preferences, std::string_view key, const std::optional<std::string>& value) {
  value ? preferences.SetString(key, *value) : preferences.DeleteKey(key);
}

}  // namespace

SaveStore::SaveStore(FileSystem& files, Preferences& preferences, Log& log, Path directory)
    : files_(files), preferences_(preferences), log_(log), directory_(std::move(directory)) {}

Path SaveStore::SavePath() const { return directory_ / kSaveFileName; }

Path SaveStore::GuardPath() const { return directory_ / kGuardFileName; }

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

  // The last commit's renames, or its withdrawal, must be on the disk before its staged names are used again.
  Recover();
  files_.CreateDirectories(directory_);
  files_.SyncDirectory(directory_);
  if (files_.Exists(Staged(SavePath())) || files_.Exists(Staged(GuardPath()))) preferences_.Save();

  std::vector<std::string> digests;
  for (const auto& [file, contents] : changes) {
    files_.Write(Staged(file), contents);
    digests.push_back(ComputeSha256Hex(contents));
  }
  files_.SyncDirectory(directory_);
  Decide(Join(digests, " "), guard ? guard->mirror : ReadMirror());

  try {
    for (const auto& [file, contents] : changes) files_.Rename(Staged(file), file);
  } catch (const StorageError& error) {
    // The change stands, and the next read moves it into place.
    log_.Warning(Concat("Local save is committed but not yet in place: ", error.what()));
  }
}

void SaveStore::ClearLocalGuard() {
  Delete(GuardPath(), "Failed to delete local save guard: ");
  try {
    preferences_.DeleteKey(kGuardMirrorKey);
    preferences_.DeleteKey(kCommittedDigestsKey);
    preferences_.Save();
  } catch (const StorageError& error) {
    log_.Warning(Concat("Failed to clear local save guard mirror: ", error.what()));
  }
}

void SaveStore::ClearLocalSaveFiles() {
  Delete(SavePath(), "Failed to delete unsupported local save: ");
  ClearLocalGuard();
}

void SaveStore::Recover() {
  for (const Path& file : {SavePath(), GuardPath()}) {
    const Path staged = Staged(file);
    if (!files_.Exists(staged)) continue;
    const std::string digests = preferences_.GetString(kCommittedDigestsKey).value_or("");
    if (digests.find(ComputeSha256Hex(files_.Read(staged))) == std::string::npos) continue;

    // A run that was killed may have left its decision visible but not yet durable.
    preferences_.Save();
    files_.Rename(staged, file);
  }
}

void SaveStore::Decide(std::string_view digests, const std::optional<std::string>& mirror) {
  const auto oldDigests = preferences_.GetString(kCommittedDigestsKey);
  const auto oldMirror = ReadMirror();
  try {
    preferences_.SetString(kCommittedDigestsKey, digests);
    Assign(preferences_, kGuardMirrorKey, mirror);
    preferences_.Save();
  } catch (...) {
    // This run goes on with the old files. The staged ones stay, in case the decision reached the disk after all.
    Assign(preferences_, kCommittedDigestsKey, oldDigests);
    Assign(preferences_, kGuardMirrorKey, oldMirror);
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
