#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/inventory.h"

namespace Halvenor {

/// What became of some granted materials.
struct MaterialGrant {
  /// `DescribeMaterial` of each one stored, in order.
  std::vector<std::string> texts;
  /// At least one did not fit and is lost.
  bool bagFull = false;
};

/// A material and its amount as logs and costs show them: "融合石×1.2万".
std::string DescribeMaterial(const MaterialAmount& line);

/// Stores each material that fits whole, passing over amounts of 0.
MaterialGrant GrantMaterials(Inventory& inventory, std::span<const MaterialAmount> materials);

}  // namespace Halvenor
