/*
 * Turns JSON text into a `JsonValue` tree and writes strings out as JSON. `ParseJson` hands the
 * text to nlohmann's SAX parser, whose events drive a `TreeBuilder`: it keeps a stack of the
 * containers still open and puts each new value into the innermost one. Syntax errors and excess
 * depth leave as a `JsonError` thrown from inside an event. `AppendJsonString` works without the
 * parser, copying plain runs whole and escaping or replacing the rest one character at a time.
 */
#include "platform/json_value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "base/text.h"

namespace Halvenor {
namespace {

constexpr std::size_t kMaxDepth = 32;

/// Builds a `JsonValue` from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  JsonValue TakeRoot() { return std::move(root_); }

  bool null() override { return Add(std::monostate{}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // 9223372036854775807 still fits and stays an integer; anything larger becomes a double, which
    // may round it.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*digits*/) override { return Add(value); }
  bool string(std::string& value) override { return Add(value); }
  bool binary(binary_t& /*value*/) override { return false; }

  bool start_object(std::size_t /*size*/) override { return Open<JsonValue::Object>(); }
  bool start_array(std::size_t /*size*/) override { return Open<JsonValue::Array>(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // The value stays null until the next event fills it through `NextValue`.
    std::get<JsonValue::Object>(open_.back()->data).push_back({.key = name});
    return true;
  }

  // The parser's own message quotes the text, which may hold a password.
  bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::json::exception&) override {
    throw JsonError(Concat("invalid JSON at byte ", static_cast<std::int64_t>(position)));
  }

 private:
  // The slot for the next value: the root, a new array element, or the value of the member that
  // `key` has just added.
  JsonValue& NextValue() {
    if (open_.empty()) return root_;
    if (auto* array = std::get_if<JsonValue::Array>(&open_.back()->data)) return array->emplace_back();
    return std::get<JsonValue::Object>(open_.back()->data).back().value;
  }

  template <typename T>
  bool Add(const T& value) {
    NextValue().data.emplace<T>(value);
    return true;
  }

  template <typename Container>
  bool Open() {
    // Checked before the push, so 32 open containers are accepted and the 33rd throws.
    if (open_.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    JsonValue& value = NextValue();
    value.data.emplace<Container>().reserve(4);
    // The pointer stays valid while it is on the stack: the parent gets no further element until
    // this container closes, so the parent's vector cannot reallocate.
    open_.push_back(&value);
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonValue root_;
  std::vector<JsonValue*> open_;
};

bool IsPlainAscii(char character) {
  const auto byte = static_cast<unsigned char>(character);
  return byte >= 0x20U && byte < 0x80U && character != '"' && character != '\\';
}

/// Appends the first character of `text`, which is not plain ASCII, and gives its size.
std::size_t AppendSpecialCharacter(std::string& json, std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  const Utf8Character first = FirstCharacter(text);
  if (const std::size_t escape = kEscaped.find(text.front()); escape != std::string_view::npos) {
    Append(json, '\\', kEscapes[escape]);
  } else if (first.codePoint < U' ') {
    Append(json, "\\u00", ToHex(std::array{static_cast<std::uint8_t>(first.codePoint)}));
  } else {
    json += first.valid ? text.substr(0, first.size) : "\uFFFD";
  }
  return first.size;
}

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
  const auto* object = std::get_if<Object>(&data);
  if (object == nullptr) return nullptr;
  // Duplicate keys all stay in the object as parsed, so the search runs from the back.
  const auto member = std::find_if(object->rbegin(), object->rend(), [&](const auto& one) { return one.key == key; });
  return member == object->rend() ? nullptr : &member->value;
}

JsonValue ParseJson(std::string_view text) {
  // The parser would take a NUL for the end of the text and accept whatever follows it.
  if (text.find('\0') != std::string_view::npos) throw JsonError("invalid JSON: a NUL byte");
  TreeBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  while (!text.empty()) {
    const auto special = std::ranges::find_if_not(text, [](char character) { return IsPlainAscii(character); });
    const auto plain = static_cast<std::size_t>(special - text.begin());
    json += text.substr(0, plain);
    text.remove_prefix(plain);
    // An empty rest means that the text ended in a plain run; `AppendSpecialCharacter` needs a
    // first character to look at.
    if (!text.empty()) text.remove_prefix(AppendSpecialCharacter(json, text));
  }
  json += '"';
}

}  // namespace Halvenor
