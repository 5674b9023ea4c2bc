#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/materials.h"
#include "state/inventory.h"

/// How a window tells what the player holds enough of from what is short.
namespace Halvenor::RequirementText {

/// `row` in green when `enough`, else in red.
std::string Colorize(std::string_view row, bool enough);

/// `text` lists `cost` one material a line. Each line is coloured by whether `inventory` holds that material; a text
/// of another number of lines, such as a note that nothing is needed, is left as it is.
std::string ColorizeCostLines(std::string_view text, std::span<const MaterialAmount> cost, const Inventory& inventory);

}  // namespace Halvenor::RequirementText
