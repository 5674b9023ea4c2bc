#pragma once

#include "combat/battle_fixture.h"
#include "scene/battle_window.h"
#include "support/window_fixture.h"

namespace Halvenor {

/// Every enemy has 1000 life, equipment adds nothing, and the player wins with the first blow.
struct BattleScreenFixture : WindowFixture {
  static constexpr std::int64_t kEnemyLife = 1000;

  BattleScreenFixture() {
    tables.equipment = {};
    for (RealmStepDefinition& step : tables.realms.steps) step.attributeIncrease = kEnemyLife;
    tables.map.sects = {Sect("青石门"), Sect("落霞宗")};
    state = PlayerAt(static_cast<int>(tables.realms.steps.size()) - 1, 1'000'000);
  }

  /// Two outer disciples and a leader.
  static MapSectDefinition Sect(std::string name) {
    MapSectDefinition sect{.sectName = std::move(name)};
    for (const MapEnemyRole role : kMapEnemyRoles) {
      sect.enemies[role] = {
          .role = role, .displayName = "弟子", .realmDisplayName = "凡境", .attributeValue = kEnemyLife};
    }
    sect.enemies[MapEnemyRole::OuterDisciple].count = 2;
    sect.enemies[MapEnemyRole::Leader].count = 1;
    return sect;
  }

  /// Neither side can then win within the round limit.
  void BluntThePlayer() { state.realm.physicalAttack = state.realm.magicAttack = 1; }

  GameTables tables = ShippedTables();
};

}  // namespace Halvenor
