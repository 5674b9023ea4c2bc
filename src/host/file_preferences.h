#pragma once

#include <functional>
#include <map>

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Halvenor {

/// Preferences in one file of the data directory, read at their first use and replaced in one step.
///
/// A damaged file counts as an empty one. It carries a checksum because a missing guard mirror is simply rebuilt, while
/// a garbled one would be taken for tampering and cost the player the save.
class FilePreferences final : public Preferences {
 public:
  static constexpr std::string_view kFileName = "halvenor.preferences";

  FilePreferences(FileSystem& files, Path dataDirectory, Log& log);

  std::optional<int> GetInt(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void Save() override;

 private:
  using ValueMap = std::map<std::string, std::string, std::less<>>;

  ValueMap& Values();
  ValueMap ReadFile();
  void ReplaceFile();

  FileSystem& files_;
  Path directory_;
  Log& log_;
  std::optional<ValueMap> values_;
  bool changed_ = false;
};

}  // namespace Halvenor
