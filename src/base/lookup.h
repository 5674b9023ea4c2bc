#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Halvenor {

/// The first row of `table` whose `column` equals `key`, or null.
template <typename Table, typename Column, typename Key>
constexpr auto* FindRow(Table& table, Column column, const Key& key) {
  const auto row = std::ranges::find(table, key, column);
  return row == std::ranges::end(table) ? nullptr : &*row;
}

/// The row of `table` at `index`, or null when there is none.
template <typename Table>
constexpr auto* RowAt(Table& table, std::int64_t index) {
  return index >= 0 && index < std::ssize(table) ? std::data(table) + index : nullptr;
}

}  // namespace Halvenor
