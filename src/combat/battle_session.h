#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "combat/map_action_result.h"
#include "combat/monster_combat_rule_service.h"
#include "combat/skill_combat_state.h"

namespace Halvenor {

/// Who is fought, on the map or in a secret realm.
struct BattleEnemy {
  std::string displayName;
  std::string realmDisplayName;
  int realmStepIndex = -1;
  /// The value of its attacks and defenses.
  std::int64_t attribute = 0;
  std::int64_t life = 0;

  /// The realm with the percents that it gives.
  std::string RealmCombatDisplayName() const {
    return MonsterCombatRuleService::BuildRealmAndPercentDisplay(realmDisplayName, realmStepIndex);
  }
};

/// One battle against one enemy. It is never saved: a lost or abandoned battle leaves no trace.
struct BattleSession {
  /// Both sides start at full life, which is at least 1.
  BattleSession(BattleEnemy opponent, std::int64_t life)
      : enemy(std::move(opponent)),
        playerMaxLife(std::max<std::int64_t>(1, life)),
        playerLife(playerMaxLife),
        enemyMaxLife(std::max<std::int64_t>(1, enemy.life)),
        enemyLife(enemyMaxLife) {}

  BattleEnemy enemy;
  std::int64_t playerMaxLife;
  Amount playerLife;
  std::int64_t enemyMaxLife;
  Amount enemyLife;
  SkillCombatState skillState;
  int roundCount = 0;

  bool IsActive() const { return playerLife > 0 && enemyLife > 0; }
};

/// What came of asking for a battle: always a result to show, and a session when the battle has begun.
template <typename Session>
struct BattleStart {
  MapActionResult result;
  std::optional<Session> session;
};

}  // namespace Halvenor
