#pragma once

#include <span>
#include <vector>

#include "base/clamped.h"

namespace Halvenor {

/// Saves store the numbers.
enum class GuardAttributeType {
  None,
  PhysicalAttack,
  MagicAttack,
  PhysicalDefense,
  MagicDefense,
  Life,
  FinalDamage,
  CriticalDamage,
};

/// The guard. It has a quality and one to seven distinct attributes, or neither; only all seven can be locked.
class GuardState {
 public:
  static constexpr int kMaxQuality = 9;
  static constexpr int kMaxLevel = 1000;
  static constexpr std::size_t kMaxAttributeCount = 7;

  /// Both outlast a reroll.
  Clamped<int, 0, kMaxLevel> level;
  Amount rerollCount;

  static bool IsValidAttributeType(GuardAttributeType type);

  bool HasGuard() const { return quality_ > 0; }
  int Quality() const { return quality_; }
  bool Locked() const { return locked_; }

  /// In the order they were rolled.
  const std::vector<GuardAttributeType>& AttributeTypes() const { return attributeTypes_; }

  /// Replaces the guard, passing over invalid and repeated attributes.
  void SetGuardRoll(int quality, std::span<const GuardAttributeType> attributes, bool locked);
  void UnlockGuard() { locked_ = false; }

  bool operator==(const GuardState&) const = default;

 private:
  Clamped<int, 0, kMaxQuality> quality_;
  std::vector<GuardAttributeType> attributeTypes_;
  bool locked_ = false;
};

}  // namespace Halvenor
