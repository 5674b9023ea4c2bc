#include "server/held_directory.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/text.h"

namespace Halvenor {
namespace {

// The kernel takes such a link straight to the open directory, without reading the directory's path again.
constexpr std::string_view kDescriptorLinks = "/proc/self/fd/";

sqlite3_vfs& UnixVfs() {
  static sqlite3_vfs* const layer = [] {
    sqlite3_vfs* found = sqlite3_vfs_find("unix");
    if (found == nullptr) throw std::runtime_error("SQLite has no unix file layer");
    return found;
  }();
  return *layer;
}

/// Gives a descriptor's name back as it is. The unix layer would make it absolute and follow each link in it, which
/// turns it back into the directory's own path, long as that may be. Any other name goes to the unix layer.
int KeepDescriptorNames(sqlite3_vfs* /*vfs*/, const char* name, int size, char* fullName) {
  const std::string_view given(name);
  sqlite3_vfs& layer = UnixVfs();
  if (!given.starts_with(kDescriptorLinks)) return layer.xFullPathname(&layer, name, size, fullName);
  if (std::cmp_greater_equal(given.size(), size)) return SQLITE_CANTOPEN;
  given.copy(fullName, given.size());
  fullName[given.size()] = '\0';
  return SQLITE_OK;
}

}  // namespace

const char* HeldDirectory::SqliteVfs() {
  static const char* const name = [] {
    // The unix layer's own functions do the rest. They copy names into buffers of 512 bytes, which ours fit with a
    // journal's suffix: the links' folder, a descriptor's number and a file name of at most 255 bytes. SQLite links
    // this object into its list of layers, so it lives as long as the process.
    static sqlite3_vfs vfs = UnixVfs();
    vfs.pNext = nullptr;
    vfs.zName = "halvenor-held-directory";
    vfs.xFullPathname = KeepDescriptorNames;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) throw std::runtime_error("SQLite refused a file layer");
    return vfs.zName;
  }();
  return name;
}

HeldDirectory::HeldDirectory(const Path& directory)
    : location_(directory), descriptor_(open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) {
    throw std::system_error(errno, std::generic_category(), Concat("cannot open ", directory.native()));
  }
}

HeldDirectory::~HeldDirectory() { close(descriptor_); }

std::string HeldDirectory::SqliteName(std::string_view fileName) const {
  // SQLite makes the name absolute, and adds a journal's suffix to it.
  constexpr std::size_t kLongestPlainName = 400;
  std::error_code ignored;
  const Path plain = std::filesystem::absolute(location_ / fileName, ignored);
  if (!plain.empty() && plain.native().size() <= kLongestPlainName) return plain.native();
  return Concat(kDescriptorLinks, descriptor_, '/', fileName);
}

}  // namespace Halvenor
