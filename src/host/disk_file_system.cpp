/*
 * Does the game's file work through POSIX calls and turns their failures into a StorageError that
 * names the action, the path and the system's cause. Descriptors live in an OpenFile, which closes
 * them on every way out and starts a call again after a signal. Write syncs the contents but not
 * the name, so a caller that replaces a file has to write, rename and then sync the directory.
 */
#include "host/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/text.h"

namespace Halvenor {
namespace {

constexpr std::size_t kReadChunkSize = 32'768;

// Reads the cause from errno, so call it straight after the failed call, before anything else can
// overwrite errno.
[[noreturn]] void Fail(std::string_view action, const Path& path) {
  const std::string cause = std::generic_category().message(errno);
  throw StorageError(Concat("cannot ", action, ' ', path.native(), ": ", cause));
}

// ENOTDIR means that a parent in the path is a plain file, so nothing can exist below it.
bool NoSuchFile() { return errno == ENOENT || errno == ENOTDIR; }

/// Repeats a system call that a signal interrupted.
auto Uninterrupted(auto call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

class OpenFile {
 public:
  // The mode matters just when the call creates the file, and lets its owner alone read and write
  // it.
  OpenFile(const Path& path, int flags)
      : descriptor_(Uninterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); })) {
    if (descriptor_ < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  ssize_t Read(std::span<char> buffer) const {
    return Uninterrupted([&] { return read(descriptor_, buffer.data(), buffer.size()); });
  }

  ssize_t Write(std::string_view text) const {
    return Uninterrupted([&] { return write(descriptor_, text.data(), text.size()); });
  }

  bool Sync() const {
    return Uninterrupted([&] { return fsync(descriptor_); }) == 0;
  }

 private:
  int descriptor_;
};

}  // namespace

bool DiskFileSystem::Exists(const Path& file) {
  if (access(file.c_str(), F_OK) == 0) return true;
  if (!NoSuchFile()) Fail("look for", file);
  return false;
}

std::string DiskFileSystem::Read(const Path& file) {
  const OpenFile source(file, O_RDONLY);
  std::string contents;
  std::array<char, kReadChunkSize> chunk;
  // Zero is the end of the file and stops the loop; a negative count is true, and so reaches the
  // check below.
  while (const ssize_t count = source.Read(chunk)) {
    if (count < 0) Fail("read", file);
    contents.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return contents;
}

void DiskFileSystem::Write(const Path& file, std::string_view contents) {
  const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
  // One call may take less than it is offered: if 4 of 10 bytes are written, the other 6 go round
  // again.
  while (!contents.empty()) {
    const ssize_t count = target.Write(contents);
    if (count < 0) Fail("write", file);
    contents.remove_prefix(static_cast<std::size_t>(count));
  }
  if (!target.Sync()) Fail("sync", file);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void DiskFileSystem::Remove(const Path& file) {
  if (unlink(file.c_str()) != 0 && !NoSuchFile()) Fail("remove", file);
}

void DiskFileSystem::CreateDirectories(const Path& directory) {
  if (Exists(directory)) return;
  // A bare name such as "saves" has no parent path, so the current directory stands in. The
  // recursion ends at the first ancestor that exists.
  const Path parent = directory.has_parent_path() ? directory.parent_path() : ".";
  CreateDirectories(parent);
  // Another process may have made the directory since the check above, which is as good as making
  // it here.
  if (mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", directory);
  SyncDirectory(parent);
}

void DiskFileSystem::SyncDirectory(const Path& directory) {
  const OpenFile names(directory, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a directory at all, which is no reason never to save on them.
  if (!names.Sync() && errno != EINVAL) Fail("sync", directory);
}

std::vector<Path> DiskFileSystem::List(const Path& directory) {
  std::error_code error;
  std::vector<Path> entries;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    entries.push_back(entry->path());
  }
  if (error) throw StorageError(Concat("cannot list ", directory.native(), ": ", error.message()));
  return entries;
}

void DiskFileSystem::RemoveDirectory(const Path& directory) {
  if (rmdir(directory.c_str()) != 0 && !NoSuchFile()) Fail("remove", directory);
}

}  // namespace Halvenor
