#pragma once

#include <cerrno>
#include <system_error>

#include "base/text.h"
#include "host/disk_file_system.h"

namespace Halvenor {

/// The real files, on a disk that fills up on request: while `full`, every write fails as it does on a full disk.
class FillingDisk final : public FileSystem {
 public:
  bool full = false;

  bool Exists(const Path& file) override { return disk_.Exists(file); }
  std::string Read(const Path& file) override { return disk_.Read(file); }
  void Write(const Path& file, std::string_view contents) override {
    if (full) throw StorageError(Concat("cannot write ", file.native(), ": ", std::generic_category().message(ENOSPC)));
    disk_.Write(file, contents);
  }
  void Rename(const Path& from, const Path& to) override { disk_.Rename(from, to); }
  void Remove(const Path& file) override { disk_.Remove(file); }
  void CreateDirectories(const Path& directory) override { disk_.CreateDirectories(directory); }
  void SyncDirectory(const Path& directory) override { disk_.SyncDirectory(directory); }
  std::vector<Path> List(const Path& directory) override { return disk_.List(directory); }
  void RemoveDirectory(const Path& directory) override { disk_.RemoveDirectory(directory); }

 private:
  DiskFileSystem disk_;
};

}  // namespace Halvenor
