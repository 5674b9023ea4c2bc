/*
 * Finds, creates and locks the directory of the saves, and words the failures for the player. The
 * constructor makes the directory, fixes its absolute path, tests that it can be written and then
 * takes a lock that lasts as long as the object. System errors on the way go through
 * ThrowUnwritable, while UnsavedChangesError builds the message for a failed last save and leaves
 * the throwing to its caller.
 */
#include "host/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "base/text.h"
#include "host/host_error.h"

namespace Halvenor {
namespace {

Path PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

/// Why a directory cannot be written, in the player's words.
std::string DescribeUnwritable(const Path& root, int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "没有写入这个文件夹的权限。";
    case EROFS:
      return "这个文件夹所在的磁盘是只读的。";
    case ENOSPC:
    case EDQUOT:
      return "磁盘已满。";
    case EFBIG:
      return "文件超过了系统允许的大小。";
    case EIO:
      return "磁盘读写出错。";
    case EEXIST:
    case ENOENT:
    case ENOTDIR: {
      // The library calls a file in the way "not a directory", whether it is the path itself or above it.
      std::error_code ignored;
      if (std::filesystem::exists(root, ignored)) return "这个路径是一个文件，不是文件夹。";
      // exists follows links and finds nothing behind a broken one, while is_symlink looks at the
      // link itself.
      if (std::filesystem::is_symlink(root, ignored)) return "这个路径是一个失效的链接，它指向的位置不存在。";
      return error == ENOTDIR ? "这个路径的上一级是一个文件，不是文件夹。" : "这个路径不存在。";
    }
    default:
      return Concat("系统的回答是：", std::generic_category().message(error));
  }
}

[[noreturn]] void ThrowUnwritable(const Path& given, int error) {
  std::error_code ignored;
  // The error code overload keeps a failure to resolve the path from throwing in place of the
  // HostError below.
  const Path root = std::filesystem::absolute(given, ignored).lexically_normal();
  throw HostError(
      Concat("cannot write to the data directory ", root.string(), ": ", std::generic_category().message(error)),
      {.title = kCannotStartTitle,
       .text = Concat("无法写入存档文件夹：\n", root.string(), "\n\n", DescribeUnwritable(root, error),
                      "\n也可以用 --data-dir 指定另一个文件夹。")});
}

/// The error number whose text ends `cause`, as the file system words its failures.
std::optional<int> FindErrorNumber(std::string_view cause) {
  // Recovers the number by comparing texts: a cause that ends with the system's message for ENOSPC
  // gives ENOSPC, and so the player reads "磁盘已满。". Errors outside this list give nullopt.
  for (const int error : {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM, EIO, ENOENT, ENOTDIR, EEXIST}) {
    if (cause.ends_with(std::generic_category().message(error))) return error;
  }
  return std::nullopt;
}

}  // namespace

HostError UnsavedChangesError(const Path& root, std::string_view error, std::string_view cause) {
  const std::optional<int> number = FindErrorNumber(cause);
  // Three sources in order of use to the player: an explanation for a known error number, the
  // storage's own words, and the game's message when the cause is blank.
  std::string reason = number            ? DescribeUnwritable(root, *number)
                       : !IsBlank(cause) ? Concat("系统的回答是：", cause)
                                         : Concat(error, "。");
  return HostError(Concat("cannot save the last changes in ", root.string(), ": ", IsBlank(cause) ? error : cause),
                   {.title = kCannotSaveTitle,
                    .text = Concat("最后的改动未能存入存档文件夹：\n", root.string(), "\n\n原因：", reason,
                                   "\n上一次保存的进度仍在。")});
}

Path DefaultDataDirectory() {
  Path base = PathFromEnvironment("XDG_DATA_HOME");
  // A relative path would depend on the directory the game is started from, so it is passed over
  // here and refused below.
  if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local/share";
  if (!base.is_absolute()) throw HostError("there is no home directory to keep the save in; use --data-dir");
  return base / "Halvenor" / kProductName;
}

DataDirectory::DataDirectory(const Path& root) {
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) ThrowUnwritable(root, error.value());
  // Adding a slash and normalizing gives one form: both "saves" and "saves/" become "/home/saves/"
  // when started in /home, and parent_path then drops the closing slash. Without the added slash,
  // it would drop "saves" itself.
  root_ = (std::filesystem::absolute(root) / "").lexically_normal().parent_path();
  // create_directories also succeeds for an existing directory that is read-only. Creating files
  // in a directory needs both write and search permission.
  if (access(root_.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(root_, errno);

  // The directory itself, which cannot be removed from under a running game as a file in it could.
  lock_ = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) ThrowUnwritable(root_, errno);
  // LOCK_NB makes a second game fail at once instead of waiting for the first to quit.
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;

  // Saved first, because close may change errno.
  const int reason = errno;
  // The destructor does not run when the constructor throws, so the descriptor is closed here.
  close(lock_);
  // EWOULDBLOCK alone means that the lock is held elsewhere; other errors are reported as a
  // directory that cannot be used.
  if (reason != EWOULDBLOCK) ThrowUnwritable(root_, reason);
  throw HostError(
      Concat("the game is already running with the data directory ", root_.string()),
      {.title = "青岚渺境已经打开",
       .text = Concat("青岚渺境已经打开了，请切换到已打开的游戏窗口。\n\n同一个存档文件夹只能由一个游戏使用：\n",
                      root_.string())});
}

// Closing the descriptor also gives up the lock.
DataDirectory::~DataDirectory() { close(lock_); }

}  // namespace Halvenor
