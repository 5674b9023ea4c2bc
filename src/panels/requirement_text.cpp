/*
 * Wraps rows in rich-text colour tags, so that a cost list shows line by line what the inventory
 * covers.
 */
#include "panels/requirement_text.h"

#include <ranges>
#include <vector>

#include "base/text.h"

namespace Halvenor::RequirementText {

std::string Colorize(std::string_view row, bool enough) {
  return Concat(enough ? "<color=#159235FF>" : "<color=#D62222FF>", row, "</color>");
}

std::string ColorizeCostLines(std::string_view text, std::span<const MaterialAmount> cost, const Inventory& inventory) {
  std::vector<std::string> lines;
  for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
  // Lines and cost entries are paired by index alone, so `text` must list the materials in the
  // order of `cost`.
  if (lines.size() != cost.size()) return std::string(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = Colorize(lines[i], inventory.GetMaterial(cost[i].material) >= cost[i].amount);
  }
  return Join(lines, "\n");
}

}  // namespace Halvenor::RequirementText
