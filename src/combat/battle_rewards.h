#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "catalog/materials.h"
#include "state/player_state.h"

namespace Halvenor {

/// Credits the cultivation and stores the materials of one kill, and gives their lines for the log. A material that
/// does not fit is lost, which the last line says.
std::string GrantBattleRewards(PlayerState& state, std::int64_t cultivation, std::span<const MaterialAmount> materials);

}  // namespace Halvenor
