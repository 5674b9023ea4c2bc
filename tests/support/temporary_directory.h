/*
 * Ties a newly named directory under the system's temporary path to an object's lifetime.
 */
#pragma once

#include "platform/entropy.h"
#include "platform/file_system.h"

namespace Halvenor {

/// A real, empty directory that goes with this object.
class TemporaryDirectory {
 public:
  TemporaryDirectory() { std::filesystem::create_directory(root_); }
  // Two copies would share one path, and the first to go would delete it under the other.
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
  }

  const Path& Root() const { return root_; }

 private:
  Path root_ = std::filesystem::temp_directory_path() / ("halvenor-" + NewGuid());
};

}  // namespace Halvenor
