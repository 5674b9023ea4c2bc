#pragma once

#include <cstddef>
#include <string>

#include "platform/file_system.h"

namespace Halvenor {

/// A path under `root`, not yet made, that is longer than `bytes`, in folders with Chinese names as long as a name may
/// be: 85 characters of three bytes.
inline Path DeepDirectoryIn(const Path& root, std::size_t bytes) {
  std::string name;
  for (int part = 0; part < 17; ++part) name += "青岚渺境云";
  Path directory = root;
  while (directory.native().size() <= bytes) directory /= name;
  return directory;
}

}  // namespace Halvenor
