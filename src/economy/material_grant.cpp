/*
 * Puts granted materials into the inventory one by one, collecting a text for each one stored and
 * a single flag for those that did not fit.
 */
#include "economy/material_grant.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor {

std::string DescribeMaterial(const MaterialAmount& line) {
  return Concat(line.material.DisplayName(), "×", FormatNumber(line.amount));
}

MaterialGrant GrantMaterials(Inventory& inventory, std::span<const MaterialAmount> materials) {
  MaterialGrant grant;
  for (const MaterialAmount& line : materials) {
    if (line.amount <= 0) continue;
    if (inventory.TryAddMaterial(line.material, line.amount)) {
      grant.texts.push_back(DescribeMaterial(line));
    } else {
      // The loop goes on after a failure, since a later material may still fit.
      grant.bagFull = true;
    }
  }
  return grant;
}

}  // namespace Halvenor
