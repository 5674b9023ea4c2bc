/*
 * Compares whole realms, not single steps, to decide whether a player may challenge an enemy.
 */
#include "combat/realm_suppression_service.h"

#include "catalog/realm_config.h"

namespace Halvenor::RealmSuppressionService {
namespace {

int GetAllowedRealmOffset(RealmPathMode pathMode) {
  switch (pathMode) {
    case RealmPathMode::Extreme:
      return 2;
    case RealmPathMode::BreakLimit:
      return 5;
    case RealmPathMode::Normal:
      break;
  }
  return 0;
}

}  // namespace

EntryCheck CanChallenge(const PlayerState& state, int enemyRealmStepIndex) {
  if (enemyRealmStepIndex < 0) return EntryCheck::Refuse(kMissingRealmMessage);
  // A player in realm 3 on the Extreme path reaches realm 5, at any stage of it.
  const int highestRealm = state.realm.index / kStagesPerRealm + GetAllowedRealmOffset(state.realm.pathMode);
  // A negative player index is refused outright, whatever the path.
  if (state.realm.index < 0 || highestRealm < enemyRealmStepIndex / kStagesPerRealm) {
    return EntryCheck::Refuse(kSuppressionMessage);
  }
  return {};
}

}  // namespace Halvenor::RealmSuppressionService
