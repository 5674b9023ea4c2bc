#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "platform/json_value.h"

// Reads and writes plain records. A record lists its fields once, in their order, for both directions:
//
//   struct Prize {
//     std::string itemId;
//     std::int64_t quantity = 0;
//
//     static void Fields(auto& self, auto&& field) {
//       field("itemId", self.itemId);
//       field("quantity", self.quantity);
//     }
//   };
//
// A field is a bool, an integer, an enumeration (as its number), a string, a record, or a vector or optional of these.
namespace Halvenor {

/// What the reader makes of a key that its record does not have.
enum class UnknownKeys { Ignore, Refuse };

namespace JsonDetail {

template <typename T, template <typename...> typename Template>
inline constexpr bool kIs = false;
template <template <typename...> typename Template, typename... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

/// The keys and positions that lead to a value. It is spelled out only for an error.
struct Location {
  const Location* parent = nullptr;
  std::string_view key;
  std::int64_t index = -1;

  std::string Describe() const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

template <typename T>
const T& Expect(const JsonValue& json, const Location& at, std::string_view problem) {
  const T* value = std::get_if<T>(&json.data);
  if (value == nullptr) at.Fail(problem);
  return *value;
}

template <typename Record>
void RefuseUnknownKeys(const JsonValue::Object& object, const Record& record, const Location& at) {
  for (const auto& member : object) {
    bool known = false;
    Record::Fields(record, [&](std::string_view key, const auto& /*field*/) { known = known || key == member.key; });
    if (!known) Location{.parent = &at, .key = member.key}.Fail("unknown field");
  }
}

template <typename T>
void Read(const JsonValue& json, T& value, const Location& at, UnknownKeys unknownKeys) {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, bool>) {
    value = Expect<bool>(json, at, "expected true or false");
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
    const std::int64_t number = Expect<std::int64_t>(json, at, "expected a 64-bit integer");
    if (!std::in_range<Number>(number)) at.Fail("number out of range");
    value = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = Expect<std::string>(json, at, "expected a text");
  } else if constexpr (kIs<T, std::optional>) {
    Read(json, value.emplace(), at, unknownKeys);
  } else if constexpr (kIs<T, std::vector>) {
    const auto& array = Expect<JsonValue::Array>(json, at, "expected an array");
    value.clear();
    value.reserve(array.size());
    for (const JsonValue& element : array) {
      const Location elementAt{.parent = &at, .index = std::ssize(value)};
      Read(element, value.emplace_back(), elementAt, unknownKeys);
    }
  } else {
    const auto& object = Expect<JsonValue::Object>(json, at, "expected an object");
    if (unknownKeys == UnknownKeys::Refuse) RefuseUnknownKeys(object, value, at);
    T::Fields(value, [&](std::string_view key, auto& field) {
      if (const JsonValue* member = json.Find(key)) Read(*member, field, {.parent = &at, .key = key}, unknownKeys);
    });
  }
}

template <typename T>
void Write(std::string& json, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    json += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    Append(json, static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(json, value);
  } else if constexpr (kIs<T, std::optional>) {
    value ? Write(json, *value) : Append(json, "null");
  } else if constexpr (kIs<T, std::vector>) {
    json += '[';
    for (const auto& element : value) {
      if (json.back() != '[') json += ',';
      Write(json, element);
    }
    json += ']';
  } else {
    json += '{';
    T::Fields(value, [&](std::string_view key, const auto& field) {
      if (json.back() != '{') json += ',';
      Append(json, '"', key, "\":");
      Write(json, field);
    });
    json += '}';
  }
}

}  // namespace JsonDetail

/// Every field in order, with no white space. The same record always gives the same text.
template <typename Record>
std::string WriteJson(const Record& record) {
  std::string json;
  JsonDetail::Write(json, record);
  return json;
}

/// Fills a default record: a key that is absent or null keeps its default. Throws `JsonError`, naming the field, for a
/// value of the wrong type or out of its type's range.
template <typename Record>
Record FromJson(const JsonValue& json, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
  Record record{};
  JsonDetail::Read(json, record, {}, unknownKeys);
  return record;
}

/// Parses `text` and reads it as `FromJson` does. A blank text and `null` hold no record.
template <typename Record>
std::optional<Record> ReadJson(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
  if (IsBlank(text)) return std::nullopt;
  return FromJson<std::optional<Record>>(ParseJson(text), unknownKeys);
}

}  // namespace Halvenor
