#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace Halvenor {

/// A directory held open by a descriptor, through which SQLite reaches its files by a name of a few dozen bytes however
/// long the directory's own path is: SQLite's unix layer refuses a database name of more than about 500 bytes, journal
/// suffix included. The directory itself may be at most as long as the system allows for any path.
class HeldDirectory {
 public:
  /// The name of the VFS that opens the names of `SqliteName`.
  static const char* SqliteVfs();

  /// Holds `directory`, following its links. It needs no right to list the directory. Throws `std::system_error`.
  explicit HeldDirectory(const Path& directory);
  HeldDirectory(const HeldDirectory&) = delete;
  HeldDirectory& operator=(const HeldDirectory&) = delete;
  ~HeldDirectory();

  /// For the calls that take a directory's descriptor, such as `openat`.
  int Descriptor() const { return descriptor_; }
  const Path& Location() const { return location_; }

  /// The name of `fileName` in this directory, for SQLite with `SqliteVfs()`: its own path while that is short enough,
  /// so that a system without /proc still has its server, and otherwise a name through the descriptor. The connection
  /// must close before this object goes, since such a name then stops meaning this directory.
  std::string SqliteName(std::string_view fileName) const;

 private:
  Path location_;
  int descriptor_ = -1;
};

}  // namespace Halvenor
