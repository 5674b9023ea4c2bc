#pragma once

#include <vector>

#include "state/inventory.h"

namespace Halvenor {

/// The stacks of one category as its tab lists them: tools by kind and then by name, all else in slot order.
std::vector<InventorySlotView> ListBackpackTab(const Inventory& inventory, InventoryCategory category);

}  // namespace Halvenor
