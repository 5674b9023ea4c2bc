#pragma once

#include <array>
#include <cstddef>

namespace Halvenor {

/// The position of an enumerator whose values count up from 0.
template <typename Enum>
constexpr std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

/// The first `Count` enumerators, in order.
template <typename Enum, std::size_t Count>
constexpr std::array<Enum, Count> Enumerators() {
  std::array<Enum, Count> values{};
  for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
  return values;
}

/// One `T` for each enumerator, indexed by the enumerator itself.
template <typename Enum, typename T, std::size_t Count>
struct EnumArray {
  std::array<T, Count> values{};

  constexpr T& operator[](Enum key) { return values[IndexOf(key)]; }
  constexpr const T& operator[](Enum key) const { return values[IndexOf(key)]; }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  bool operator==(const EnumArray&) const = default;
};

}  // namespace Halvenor
