#pragma once

#include <array>
#include <cstdint>

#include "base/arithmetic.h"
#include "catalog/combat_percents.h"

namespace Halvenor {

/// What equipment or the guard adds to the player: five flat stats and the twelve percents.
struct EquipmentStats {
  std::int64_t life = 0;
  std::int64_t physicalAttack = 0;
  std::int64_t physicalDefense = 0;
  std::int64_t magicAttack = 0;
  std::int64_t magicDefense = 0;
  CombatPercents percents;

  bool operator==(const EquipmentStats&) const = default;
};

using FlatStat = std::int64_t EquipmentStats::*;

inline constexpr std::array<FlatStat, 5> kFlatStats{&EquipmentStats::life, &EquipmentStats::physicalAttack,
                                                    &EquipmentStats::physicalDefense, &EquipmentStats::magicAttack,
                                                    &EquipmentStats::magicDefense};

/// Field by field; the sums saturate.
inline EquipmentStats operator+(const EquipmentStats& left, const EquipmentStats& right) {
  EquipmentStats sum{.percents = left.percents + right.percents};
  for (const FlatStat stat : kFlatStats) sum.*stat = Saturate(Int128{left.*stat} + right.*stat);
  return sum;
}

}  // namespace Halvenor
