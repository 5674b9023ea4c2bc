#pragma once

#include "base/clamped.h"

namespace Halvenor {

/// The fairy pet's stage, and its level within that stage.
struct FairyPetState {
  static constexpr int kMaxStage = 7;
  static constexpr int kMaxLevel = 100;

  using Stage = Clamped<int, 1, kMaxStage>;

  Stage stage;
  Clamped<int, 0, kMaxLevel> level;

  bool operator==(const FairyPetState&) const = default;
};

}  // namespace Halvenor
