#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_array.h"
#include "base/lookup.h"

namespace Halvenor {

enum class MapEnemyRole { OuterDisciple, InnerDisciple, Elder, Leader };

inline constexpr auto kMapEnemyRoles = Enumerators<MapEnemyRole, 4>();

template <typename T>
using PerMapEnemyRole = EnumArray<MapEnemyRole, T, kMapEnemyRoles.size()>;

/// One kind of enemy in a sect.
struct MapEnemyDefinition {
  MapEnemyRole role = MapEnemyRole::OuterDisciple;
  std::string displayName;
  /// How many of them the sect holds.
  std::int64_t count = 0;
  std::string realmDisplayName;
  /// An index into the realm table; negative for none.
  int realmStepIndex = 0;
  /// The value of each of its five flat stats.
  std::int64_t attributeValue = 0;

  static void Fields(auto& self, auto&& field) {
    field("role", self.role);
    field("displayName", self.displayName);
    field("count", self.count);
    field("realmDisplayName", self.realmDisplayName);
    field("realmStepIndex", self.realmStepIndex);
    field("attributeValue", self.attributeValue);
  }
};

/// One row of the sect table.
struct MapSectDefinition {
  int index = 0;
  std::string sectName;
  PerMapEnemyRole<MapEnemyDefinition> enemies;

  const MapEnemyDefinition& GetEnemy(MapEnemyRole role) const { return enemies[role]; }

  static void Fields(auto& self, auto&& field) {
    field("index", self.index);
    field("sectName", self.sectName);
    field("outerDisciple", self.enemies[MapEnemyRole::OuterDisciple]);
    field("innerDisciple", self.enemies[MapEnemyRole::InnerDisciple]);
    field("elder", self.enemies[MapEnemyRole::Elder]);
    field("leader", self.enemies[MapEnemyRole::Leader]);
  }
};

/// The sects, in the order they are fought. A sect's position is the map index used everywhere.
struct MapConfig {
  /// The rows of the shipped table, and the most enemies of one kind. A save beyond either is invalid.
  static constexpr int kSectCount = 60;
  static constexpr std::int64_t kMaxEnemyCount = 1'000'019;

  std::vector<MapSectDefinition> sects;

  int Count() const { return static_cast<int>(sects.size()); }

  /// Null outside the table.
  const MapSectDefinition* GetSect(int index) const { return RowAt(sects, index); }
};

}  // namespace Halvenor
