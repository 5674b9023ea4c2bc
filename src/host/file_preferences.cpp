/*
 * Keeps preferences as strings in a sorted map, loaded from a checksummed JSON file at first use.
 * Setting and deleting change the map alone, and Save carries it to disk. It stages the new
 * contents in a neighbouring file, renames that over the real one and syncs the directory, so an
 * interrupted Save leaves a whole old or new file.
 */
#include "host/file_preferences.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/crypto.h"
#include "platform/json.h"

namespace Halvenor {
namespace {

struct Entry {
  std::string key;
  std::string value;

  static void Fields(auto& self, auto&& field) {
    field("key", self.key);
    field("value", self.value);
  }
};

struct PreferencesFile {
  std::vector<Entry> entries;
  std::string checksum;

  static void Fields(auto& self, auto&& field) {
    field("entries", self.entries);
    field("checksum", self.checksum);
  }
};

// Covers the entries as WriteJson spells them, so a change to Entry's fields makes files already
// on disk count as damaged.
std::string Checksum(const std::vector<Entry>& entries) { return ComputeSha256Hex(WriteJson(entries)); }

std::optional<std::vector<Entry>> ParseEntries(std::string_view text) {
  try {
    auto file = ReadJson<PreferencesFile>(text);
    if (!file || file->checksum != Checksum(file->entries)) return std::nullopt;
    return std::move(file->entries);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

FilePreferences::FilePreferences(FileSystem& files, Path dataDirectory, Log& log)
    : files_(files), directory_(std::move(dataDirectory)), log_(log) {}

std::optional<int> FilePreferences::GetInt(std::string_view key) {
  const auto number = ParseInteger(GetString(key).value_or(""));
  // A number beyond int, such as 3000000000, counts as absent instead of being cut down to a wrong
  // value.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<std::string> FilePreferences::GetString(std::string_view key) {
  const auto entry = Values().find(key);
  if (entry == Values().end()) return std::nullopt;
  return entry->second;
}

void FilePreferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  Values()[std::string(key)] = value;
  changed_ = true;
}

void FilePreferences::DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key)) != 0) changed_ = true;
}

void FilePreferences::Save() {
  files_.CreateDirectories(directory_);
  if (changed_) ReplaceFile();
  // Even with nothing changed: the run that wrote the file may have been killed before it got this far.
  files_.SyncDirectory(directory_);
  // Comes last, so that a Save that throws leaves the change marked and the next one writes again.
  changed_ = false;
}

FilePreferences::ValueMap& FilePreferences::Values() {
  if (!values_) values_ = ReadFile();
  return *values_;
}

FilePreferences::ValueMap FilePreferences::ReadFile() {
  const Path path = directory_ / kFileName;
  if (!files_.Exists(path)) return {};
  const auto entries = ParseEntries(files_.Read(path));
  if (!entries) {
    log_.Warning("The preferences file is damaged; starting with empty preferences.");
    return {};
  }
  ValueMap values;
  // Should a key occur twice, its last entry wins.
  for (const Entry& entry : *entries) values[entry.key] = entry.value;
  return values;
}

void FilePreferences::ReplaceFile() {
  PreferencesFile file;
  // The map's order makes equal preferences give equal files.
  for (const auto& [key, value] : Values()) file.entries.push_back({.key = key, .value = value});
  file.checksum = Checksum(file.entries);

  // Staged in the same directory, since a rename cannot cross file systems.
  const Path staged = directory_ / Concat(kFileName, ".new");
  files_.Write(staged, WriteJson(file));
  files_.Rename(staged, directory_ / kFileName);
}

}  // namespace Halvenor
