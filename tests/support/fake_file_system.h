#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/file_system.h"

namespace Halvenor {

/// Files in memory that promise no more than `FileSystem` does, and that break on request. A copy is a snapshot.
class FakeFileSystem final : public FileSystem {
 public:
  /// While set, every write fails, as on a full disk.
  bool failWrites = false;

  /// Reading one of these fails.
  std::set<Path> unreadable;

  bool Exists(const Path& file) override;
  std::string Read(const Path& file) override;
  void Write(const Path& file, std::string_view contents) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void CreateDirectories(const Path& directory) override;
  void SyncDirectory(const Path& directory) override;
  std::vector<Path> List(const Path& directory) override;
  void RemoveDirectory(const Path& directory) override;

  /// Sets up a durable file, and its directory, without counting as an operation.
  void Put(const Path& file, std::string_view contents);

  /// Every file with its contents.
  std::map<Path, std::string> Files() const;

  /// Fails one operation, after `count` more have succeeded. A write that fails leaves half of its contents.
  void FailAfter(int count) { FailOperations({count}); }

  /// Fails the operations of these numbers, counting the next one as 0.
  void FailOperations(std::set<int> numbers);

  /// Fails every operation from the one after `count` more on, as if the program or the machine had stopped there.
  void StopAfter(int count);

  /// How many operations failed as asked.
  int Faults() const { return faults_; }

  /// Whether every fault that was asked for has happened.
  bool Faulted() const { return fault_ != Fault::None && faults_ > 0 && faults_ >= static_cast<int>(failing_.size()); }

  /// Ends the fault and loses nothing, as a restart after a kill.
  void Resume() { fault_ = Fault::None; }

  /// How many names were made, renamed or removed since their directory was last synced.
  std::size_t UnsyncedChanges() const { return unsynced_.size(); }

  /// Ends the fault and loses the unsynced changes, except the Nth for each bit N that is set in `survivors`.
  void CutPower(std::uint64_t survivors = 0);

 private:
  enum class Fault { None, Listed, ForGood };

  /// Each name's position in `contents_`.
  using Names = std::map<Path, std::size_t>;

  /// One step that reaches the disk whole or not at all. Either path may be empty.
  struct Change {
    Path removed;
    Path added;
    std::size_t contents = 0;

    void ApplyTo(Names& names) const;
  };

  bool NextOperationFails();
  void BeginOperation();
  void Make(const Change& change);
  std::size_t Find(const Path& file) const;

  std::vector<std::string> contents_;
  std::set<Path> directories_;
  Names names_;
  Names durableNames_;
  std::vector<Change> unsynced_;
  Fault fault_ = Fault::None;
  /// The operations that fail, or with `ForGood` the first of them, and the number of the next.
  std::set<int> failing_;
  int operation_ = 0;
  int faults_ = 0;
};

/// Every way in which the next start can find `disk`: after a kill, and after a power cut that spared any choice of the
/// unsynced changes.
std::vector<FakeFileSystem> Aftermaths(const FakeFileSystem& disk);

}  // namespace Halvenor
