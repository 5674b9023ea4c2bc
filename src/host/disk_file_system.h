/*
 * Puts the FileSystem interface on the real disk and holds no state, so calls depend on one
 * another through the files alone.
 */
#pragma once

#include "platform/file_system.h"

namespace Halvenor {

/// The real files, which only their owner may read.
class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const Path& file) override;
  std::string Read(const Path& file) override;
  // Truncates in place; to replace a file in one step, write another and Rename it.
  void Write(const Path& file, std::string_view contents) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void CreateDirectories(const Path& directory) override;
  void SyncDirectory(const Path& directory) override;
  std::vector<Path> List(const Path& directory) override;
  void RemoveDirectory(const Path& directory) override;
};

}  // namespace Halvenor
