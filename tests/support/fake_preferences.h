/*
 * Each operation gets to the live map through `Reach`, the one place that tests `failing`. Edits
 * stay in `values` until `Save` copies the whole map, so comparing the two maps shows what was
 * left unsaved.
 */
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "platform/file_system.h"
#include "platform/preferences.h"

namespace Halvenor {

/// Preferences in memory. `saved` is what a restart would find; while `failing` is set every operation throws.
struct FakePreferences final : Preferences {
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  Values values;
  Values saved;
  bool failing = false;

  std::optional<int> GetInt(std::string_view key) override { return Get<int>(key); }
  std::optional<std::string> GetString(std::string_view key) override { return Get<std::string>(key); }
  void SetInt(std::string_view key, int value) override { Reach()[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    Reach()[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override { Reach().erase(std::string(key)); }
  // When `Reach` throws, the assignment never happens and `saved` keeps its last contents.
  void Save() override { saved = Reach(); }

 private:
  Values& Reach() {
    if (failing) throw StorageError("the preferences are out of reach");
    return values;
  }

  template <typename T>
  std::optional<T> Get(std::string_view key) {
    // The transparent `std::less<>` lets a string_view be looked up without building a string. A
    // value of the other type counts as absent: after SetInt("a", 1), GetString("a") gives
    // nullopt.
    const auto entry = Reach().find(key);
    if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
  }
};

}  // namespace Halvenor
