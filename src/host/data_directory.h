#pragma once

#include <string_view>

#include "host/host_error.h"
#include "platform/file_system.h"

namespace Halvenor {

inline constexpr std::string_view kProductName = "青岚渺境";

/// `Halvenor/青岚渺境` under `$XDG_DATA_HOME`, or under `~/.local/share` without it. Throws `HostError` when there is
/// no home either.
Path DefaultDataDirectory();

/// Why the game's last changes could not be saved in the directory `root` as it quit: `cause` is the storage's own
/// words, and `error` the game's message when the storage said nothing.
HostError UnsavedChangesError(const Path& root, std::string_view error, std::string_view cause);

/// The directory of the saves, held by this game alone, since two games would overwrite each other's save. The system
/// lifts the hold however the process ends.
class DataDirectory {
 public:
  /// Creates the directory when it is missing. Throws `HostError` when it cannot be written or another game holds it.
  explicit DataDirectory(const Path& root);
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  ~DataDirectory();

  /// Absolute, and without a closing slash.
  const Path& Root() const { return root_; }

 private:
  Path root_;
  int lock_ = -1;
};

}  // namespace Halvenor
