#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Halvenor {

/// A text is not JSON, or does not fit the record that it is read into. The message never quotes the text.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A parsed JSON text. A number is a `double` only when it is not a 64-bit integer.
struct JsonValue {
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data;

  bool IsNull() const { return data.index() == 0; }

  /// The last member named `key`; null when there is none or this is not an object.
  const JsonValue* Find(std::string_view key) const;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;
};

/// Throws `JsonError` for anything but one JSON value in valid UTF-8, nested at most 32 deep.
JsonValue ParseJson(std::string_view text);

/// Appends `text` as a JSON string. Invalid UTF-8 becomes the replacement character.
void AppendJsonString(std::string& json, std::string_view text);

}  // namespace Halvenor
