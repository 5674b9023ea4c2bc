/*
 * Validates guard rolls so that quality, attributes and lock are stored as one consistent set.
 */
#include "state/guard_state.h"

namespace Halvenor {

bool GuardState::IsValidAttributeType(GuardAttributeType type) {
  return type > GuardAttributeType::None && type <= GuardAttributeType::CriticalDamage;
}

void GuardState::SetGuardRoll(int quality, std::span<const GuardAttributeType> attributes, bool locked) {
  std::vector<GuardAttributeType> kept;
  for (const GuardAttributeType type : attributes) {
    // A quality of 0 or less keeps no attribute, which clears the whole guard.
    if (quality > 0 && IsValidAttributeType(type) && std::ranges::count(kept, type) == 0) kept.push_back(type);
  }
  quality_ = kept.empty() ? 0 : quality;
  // The kept types are valid and distinct, so seven of them are the full set.
  locked_ = locked && kept.size() == kMaxAttributeCount;
  attributeTypes_ = std::move(kept);
}

}  // namespace Halvenor
