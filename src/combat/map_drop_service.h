#pragma once

#include <string>

#include "catalog/map_config.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor::MapDropService {

/// Pays for one enemy of a sect: cultivation, materials and now and then a skill book. Gives the lines for the log,
/// which also tell of whatever was lost to a full bag.
std::string GrantDrop(PlayerState& state, int mapIndex, MapEnemyRole role, Random& random);

}  // namespace Halvenor::MapDropService
