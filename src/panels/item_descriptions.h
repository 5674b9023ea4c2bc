#pragma once

#include <string>

#include "catalog/skill_config.h"
#include "economy/lottery_service.h"
#include "state/player_state.h"

// What the backpack and the lottery say about an item. The skill table and the state may be null.
namespace Halvenor {

/// The item's name and, under it, what it is for.
std::string BuildItemDescription(const InventorySlotView& slot, const SkillConfig* skills);

/// Two or three short lines for a prize's card.
std::string BuildPrizeCardText(const LotteryPrizeEntry& prize);

std::string BuildPrizeDetailText(const LotteryPrizeEntry& prize, const SkillConfig* skills, const PlayerState* state);

}  // namespace Halvenor
