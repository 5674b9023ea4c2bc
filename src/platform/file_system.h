#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Halvenor {

using Path = std::filesystem::path;

/// The storage itself failed, which says nothing about what it holds.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole files. Every operation throws `StorageError` when it fails. A file's name (made, renamed or removed) survives
/// a power cut only once its directory has been synced.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file) = 0;
  virtual std::string Read(const Path& file) = 0;

  /// Creates or overwrites `file` and syncs its contents. An interruption may leave any part of them.
  virtual void Write(const Path& file, std::string_view contents) = 0;

  /// Replaces `to` in one step.
  virtual void Rename(const Path& from, const Path& to) = 0;

  /// Does nothing when there is no such file.
  virtual void Remove(const Path& file) = 0;

  virtual void CreateDirectories(const Path& directory) = 0;
  virtual void SyncDirectory(const Path& directory) = 0;

  /// The files and directories in `directory`, in no particular order.
  virtual std::vector<Path> List(const Path& directory) = 0;

  /// Removes an empty directory. Does nothing when there is none.
  virtual void RemoveDirectory(const Path& directory) = 0;
};

}  // namespace Halvenor
