#pragma once

#include <climits>

#include "base/clamped.h"

namespace Halvenor {

/// On the two special paths, the last step of every realm has a special stage that grants holy power.
enum class RealmPathMode { Normal, Extreme, BreakLimit };

/// The special stage that has been passed at the current step.
enum class RealmSpecialStage { None, Extreme, BreakLimit };

/// How far the player has ascended, and what that has given.
struct RealmState {
  /// From this step on, ascending needs the server's time.
  static constexpr int kOfflineAscensionServerTimeRequiredRealmIndex = 136;

  /// -1 before the first step.
  Clamped<int, -1, INT_MAX> index = -1;
  RealmPathMode pathMode = RealmPathMode::Normal;
  RealmSpecialStage specialStage = RealmSpecialStage::None;
  Amount life;
  Amount holyPower;
  Amount physicalAttack;
  Amount physicalDefense;
  Amount magicAttack;
  Amount magicDefense;

  static RealmPathMode NormalizeRealmPathMode(int value) {
    return value >= 0 && value <= 2 ? static_cast<RealmPathMode>(value) : RealmPathMode::Normal;
  }
  static RealmSpecialStage NormalizeRealmSpecialStage(int value) {
    return value >= 0 && value <= 2 ? static_cast<RealmSpecialStage>(value) : RealmSpecialStage::None;
  }
  static bool RequiresOnlineAscensionCheck(int targetRealmIndex) {
    return targetRealmIndex >= kOfflineAscensionServerTimeRequiredRealmIndex;
  }

  void SetRealmAttributeTotal(std::int64_t amount) {
    life = physicalAttack = physicalDefense = magicAttack = magicDefense = amount;
  }

  /// Back to before the first step, on the same path.
  void ResetRealmProgress() { *this = {.pathMode = pathMode}; }

  bool operator==(const RealmState&) const = default;
};

}  // namespace Halvenor
