/*
 * Models a disk on which names and contents are separate: `names_` is what the program sees,
 * `durableNames_` what a power cut leaves, and both point into `contents_`. Making, renaming or
 * removing a name goes through Make, which queues the change until SyncDirectory or CutPower
 * applies it to the durable names. Contents and directories take effect at once. Each operation is
 * counted before it does its work, so a test can make a chosen one fail.
 */
#include "support/fake_file_system.h"

#include <algorithm>
#include <utility>

namespace Halvenor {

bool FakeFileSystem::Exists(const Path& file) {
  BeginOperation();
  return names_.contains(file) || directories_.contains(file);
}

std::string FakeFileSystem::Read(const Path& file) {
  BeginOperation();
  if (unreadable.contains(file)) throw StorageError("access denied");
  return contents_[Find(file)];
}

void FakeFileSystem::Write(const Path& file, std::string_view contents) {
  // Once stopped, later writes leave no trace. The write that meets the stop still has no fault
  // counted, so it goes on and leaves half its contents.
  if (fault_ == Fault::ForGood && faults_ > 0) throw StorageError("stopped");
  const bool fails = NextOperationFails() || failWrites;
  if (!directories_.contains(file.parent_path())) throw StorageError("no such directory");
  if (!names_.contains(file)) {
    contents_.emplace_back();
    // The name is made before the contents go in, so a failed first write leaves a new file: of
    // "abcdef" it holds "abc".
    Make({.added = file, .contents = contents_.size() - 1});
  }
  contents_[Find(file)] = fails ? contents.substr(0, contents.size() / 2) : contents;
  if (fails) throw StorageError("the write failed");
}

void FakeFileSystem::Rename(const Path& from, const Path& to) {
  BeginOperation();
  // Find throws for a missing source before anything changes. The old contents of `to` keep their
  // position, so a durable name that still points there finds them after a power cut.
  Make({.removed = from, .added = to, .contents = Find(from)});
}

void FakeFileSystem::Remove(const Path& file) {
  BeginOperation();
  if (names_.contains(file)) Make({.removed = file});
}

void FakeFileSystem::CreateDirectories(const Path& directory) {
  BeginOperation();
  directories_.insert(directory);
}

void FakeFileSystem::SyncDirectory(const Path& directory) {
  BeginOperation();
  if (!directories_.contains(directory)) throw StorageError("no such directory");
  const auto isInside = [&](const Change& change) {
    // A move between directories counts for both, so syncing either one makes all of it durable.
    return change.added.parent_path() == directory || change.removed.parent_path() == directory;
  };
  for (const Change& change : unsynced_) {
    if (isInside(change)) change.ApplyTo(durableNames_);
  }
  std::erase_if(unsynced_, isInside);
}

std::vector<Path> FakeFileSystem::List(const Path& directory) {
  BeginOperation();
  if (!directories_.contains(directory)) throw StorageError("no such directory");
  std::vector<Path> entries;
  for (const auto& [name, position] : names_) {
    if (name.parent_path() == directory) entries.push_back(name);
  }
  for (const Path& inner : directories_) {
    if (inner.parent_path() == directory) entries.push_back(inner);
  }
  return entries;
}

void FakeFileSystem::RemoveDirectory(const Path& directory) {
  BeginOperation();
  const auto isInside = [&](const auto& name) { return name.first.parent_path() == directory; };
  if (std::ranges::any_of(names_, isInside)) throw StorageError("directory not empty");
  directories_.erase(directory);
}

void FakeFileSystem::Put(const Path& file, std::string_view contents) {
  directories_.insert(file.parent_path());
  if (!names_.contains(file)) {
    names_[file] = contents_.size();
    contents_.emplace_back();
  }
  contents_[Find(file)] = contents;
  durableNames_[file] = Find(file);
}

std::map<Path, std::string> FakeFileSystem::Files() const {
  std::map<Path, std::string> files;
  for (const auto& [name, position] : names_) files[name] = contents_[position];
  return files;
}

void FakeFileSystem::FailOperations(std::set<int> numbers) {
  fault_ = Fault::Listed;
  failing_ = std::move(numbers);
  operation_ = 0;
  faults_ = 0;
}

void FakeFileSystem::StopAfter(int count) {
  FailOperations({count});
  // Must follow FailOperations, which sets Listed.
  fault_ = Fault::ForGood;
}

void FakeFileSystem::CutPower(std::uint64_t survivors) {
  for (const Change& change : unsynced_) {
    // The lowest bit stands for the oldest change: with 2, only the second survives. Changes are
    // applied in the order they were made.
    if ((survivors & 1U) != 0) change.ApplyTo(durableNames_);
    survivors >>= 1U;
  }
  unsynced_.clear();
  names_ = durableNames_;
  Resume();
}

void FakeFileSystem::Change::ApplyTo(Names& names) const {
  names.erase(removed);
  if (!added.empty()) names[added] = contents;
}

bool FakeFileSystem::NextOperationFails() {
  if (fault_ == Fault::None) return false;
  const int number = operation_++;
  // With ForGood the set holds just the first failing number, and each number from there on fails.
  const bool fails = fault_ == Fault::ForGood ? number >= *failing_.begin() : failing_.contains(number);
  if (fails) ++faults_;
  return fails;
}

void FakeFileSystem::BeginOperation() {
  if (NextOperationFails()) throw StorageError("the operation failed");
}

void FakeFileSystem::Make(const Change& change) {
  change.ApplyTo(names_);
  unsynced_.push_back(change);
}

std::size_t FakeFileSystem::Find(const Path& file) const {
  const auto name = names_.find(file);
  if (name == names_.end()) throw StorageError("no such file");
  return name->second;
}

std::vector<FakeFileSystem> Aftermaths(const FakeFileSystem& disk) {
  std::vector<FakeFileSystem> aftermaths{disk};
  aftermaths.back().Resume();
  // Three unsynced changes give 8 power cuts, 9 results with the kill. The count doubles with each
  // change, and the shift needs fewer than 64.
  for (std::uint64_t survivors = 0; survivors < std::uint64_t{1} << disk.UnsyncedChanges(); ++survivors) {
    aftermaths.emplace_back(disk).CutPower(survivors);
  }
  return aftermaths;
}

}  // namespace Halvenor
