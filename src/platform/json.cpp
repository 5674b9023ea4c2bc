/*
 * Words a read error with its place in the JSON, found by following the `Location` chain up to its
 * root.
 */
#include "platform/json.h"

namespace Halvenor::JsonDetail {

std::string Location::Describe() const {
  if (parent == nullptr) return {};
  const std::string outer = parent->Describe();
  // Position 2 under the key `items` gives `items[2]`.
  if (index >= 0) return Concat(outer, '[', index, ']');
  return Concat(outer, outer.empty() ? "" : ".", key);
}

void Location::Fail(std::string_view problem) const {
  throw JsonError(parent == nullptr ? std::string(problem) : Concat(Describe(), ": ", problem));
}

}  // namespace Halvenor::JsonDetail
