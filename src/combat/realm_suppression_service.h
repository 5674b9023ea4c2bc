#pragma once

#include <string_view>

#include "combat/map_action_result.h"
#include "state/player_state.h"

/// A player cannot challenge an enemy of a higher realm, unless a special path reaches that far.
namespace Halvenor::RealmSuppressionService {

inline constexpr std::string_view kSuppressionMessage = "境界压制，挑战失败";
inline constexpr std::string_view kMissingRealmMessage = "境界配置缺失";

EntryCheck CanChallenge(const PlayerState& state, int enemyRealmStepIndex);

}  // namespace Halvenor::RealmSuppressionService
