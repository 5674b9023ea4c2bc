#include "host/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/text.h"
#include "host/host_error.h"

namespace Halvenor {
namespace {

Path PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

[[noreturn]] void ThrowUnwritable(const Path& root, int error) {
  throw HostError(
      Concat("cannot write to the data directory ", root.string(), ": ", std::generic_category().message(error)));
}

}  // namespace

Path DefaultDataDirectory() {
  Path base = PathFromEnvironment("XDG_DATA_HOME");
  if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local/share";
  if (!base.is_absolute()) throw HostError("there is no home directory to keep the save in; use --data-dir");
  return base / "Halvenor" / kProductName;
}

DataDirectory::DataDirectory(const Path& root) {
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) ThrowUnwritable(root, error.value());
  root_ = (std::filesystem::absolute(root) / "").lexically_normal().parent_path();
  if (access(root_.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(root_, errno);

  lockFile_ = open((root_ / "halvenor.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lockFile_ < 0) ThrowUnwritable(root_, errno);
  if (flock(lockFile_, LOCK_EX | LOCK_NB) == 0) return;

  const int reason = errno;
  close(lockFile_);
  if (reason != EWOULDBLOCK) ThrowUnwritable(root_, reason);
  throw HostError(Concat("the game is already running with the data directory ", root_.string()));
}

DataDirectory::~DataDirectory() { close(lockFile_); }

}  // namespace Halvenor
