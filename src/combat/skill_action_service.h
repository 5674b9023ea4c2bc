#pragma once

#include <string_view>

#include "catalog/skill_config.h"
#include "platform/random.h"
#include "state/action_result.h"
#include "state/player_state.h"

namespace Halvenor {

using SkillActionResult = ActionResult;

}  // namespace Halvenor

/// Learning and destroying skills, and the book spirit, which sets the chance that an attack releases one.
namespace Halvenor::SkillActionService {

/// Uses up one book from the bag. A book without a training rate rolls one.
SkillActionResult TryLearnSkillBook(PlayerState& state, const SkillConfig& config, std::string_view itemId,
                                    Random& random);

SkillActionResult TryDestroySkill(PlayerState& state, int slotIndex, const SkillConfig& config);

/// Rolls a new release rate, which may be lower. The first roll is free; each later one uses up a book spirit.
SkillActionResult TryRerollBookSpirit(PlayerState& state, Random& random);

SkillActionResult TryUsePerfectBookSpiritItem(PlayerState& state);

/// The skill's name in the table, or else its built-in one.
std::string_view GetSkillDisplayName(const SkillConfig& config, std::string_view skillId);

}  // namespace Halvenor::SkillActionService
