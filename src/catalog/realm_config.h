#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/lookup.h"

namespace Halvenor {

inline constexpr int kStagesPerRealm = 4;

/// One row of the realm table.
struct RealmStepDefinition {
  int index = 0;
  std::string sourceRealmName;
  std::string displayRealmName;
  std::string stageName;
  std::string displayName;
  std::int64_t requiredCultivation = 0;
  /// What each of the five realm attributes is at this step: a total, not an increment.
  std::int64_t attributeIncrease = 0;

  static void Fields(auto& self, auto&& field) {
    field("index", self.index);
    field("sourceRealmName", self.sourceRealmName);
    field("displayRealmName", self.displayRealmName);
    field("stageName", self.stageName);
    field("displayName", self.displayName);
    field("requiredCultivation", self.requiredCultivation);
    field("attributeIncrease", self.attributeIncrease);
  }
};

/// The steps that a player ascends. A step's position is the realm index used everywhere.
struct RealmConfig {
  /// The rows of the shipped table. A save that stands beyond them is invalid.
  static constexpr int kStepCount = 380;

  std::vector<RealmStepDefinition> steps;

  int Count() const { return static_cast<int>(steps.size()); }

  /// Null outside the table.
  const RealmStepDefinition* GetStep(int index) const { return RowAt(steps, index); }
};

}  // namespace Halvenor
