#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvenor {

/// A small store of named values. Every operation throws `StorageError` when the storage behind it fails.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<int> GetInt(std::string_view key) = 0;
  virtual std::optional<std::string> GetString(std::string_view key) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// Makes the changes so far durable, all of them or none.
  virtual void Save() = 0;
};

}  // namespace Halvenor
