#include "uikit/path_fit.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/text.h"

namespace Halvenor {

std::string FitPath(std::string_view path, const Label& label) {
  if (label.Fits(path)) return std::string(path);
  std::vector<std::size_t> slashes;
  for (std::size_t at = path.find('/'); at != std::string_view::npos; at = path.find('/', at + 1)) {
    slashes.push_back(at);
  }
  if (slashes.empty() || slashes.back() == 0) return std::string(path);

  const auto shortened = [path](std::size_t headEnd, std::size_t tailBegin) {
    return Concat(path.substr(0, headEnd), "…", path.substr(tailBegin));
  };
  // The start keeps the folders up to the slash `head`, the end those from the slash `tail`.
  const auto fits = [&](std::size_t head, std::size_t tail) {
    return label.Fits(shortened(slashes[head] + 1, slashes[tail]));
  };
  const std::size_t last = slashes.size() - 1;
  // The slash that ends the first folder, past the root's.
  std::size_t first = 0;
  while (first < last && (slashes[first] == 0 || path[slashes[first] - 1] == '/')) ++first;
  if (first < last && fits(first, last)) {
    // The folders nearest the last name say most about it, so they have the room first.
    std::size_t head = first;
    std::size_t tail = last;
    while (tail - 1 > head && fits(head, tail - 1)) --tail;
    while (head + 1 < tail && fits(head + 1, tail)) ++head;
    return shortened(slashes[head] + 1, slashes[tail]);
  }

  // A first folder too long for the box keeps as many of its characters as fit, and none in part.
  const std::size_t limit = slashes[first];
  std::vector<std::size_t> ends;
  for (std::size_t end = FirstCharacter(path).size; end < limit; end += FirstCharacter(path.substr(end)).size) {
    ends.push_back(end);
  }
  const auto fitting =
      std::ranges::partition_point(ends, [&](std::size_t end) { return label.Fits(shortened(end, slashes[last])); });
  return shortened(fitting == ends.begin() ? 0 : *std::prev(fitting), slashes[last]);
}

}  // namespace Halvenor
