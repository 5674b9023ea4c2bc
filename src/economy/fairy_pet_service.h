#pragma once

#include <string>
#include <vector>

#include "state/player_state.h"

namespace Halvenor {

using FairyPetActionResult = ActionResult;

/// What the pet gives. Each holy power counts only on its own path.
struct FairyPetBonus {
  int mapCultivationPercent = 0;
  int originCultivationPercent = 0;
  int caveMaterialPercent = 0;
  int sanctumCultivationPercent = 0;
  int caveCultivationPercent = 0;
  int extremeHolyPower = 0;
  int breakLimitHolyPower = 0;

  bool operator==(const FairyPetBonus&) const = default;
};

}  // namespace Halvenor

/// The fairy pet: seven stages of a hundred levels, which raise the player's income.
namespace Halvenor::FairyPetService {

std::string_view GetStageName(FairyPetState::Stage stage);

/// As "六阶：太古妖皇".
std::string GetStageDisplayName(const PlayerState& state);

/// Each level goes a hundredth of the way from the previous stage's bonus to this one's.
FairyPetBonus GetBonus(const PlayerState& state);

/// The player's own holy power and the pet's for the current path.
std::int64_t GetEffectiveHolyPower(const PlayerState& state);

std::int64_t ApplyMapCultivationBonus(const PlayerState& state, std::int64_t amount);
std::int64_t ApplyOriginCultivationBonus(const PlayerState& state, std::int64_t amount);
std::int64_t ApplyCaveCultivationBonus(const PlayerState& state, std::int64_t amount);
std::int64_t ApplyCaveMaterialBonus(const PlayerState& state, std::int64_t amount);

/// The cost of the next level; empty at the last level of a stage.
std::vector<MaterialAmount> GetUpgradeCost(const PlayerState& state);

FairyPetActionResult TryUpgrade(PlayerState& state);

/// Moves a pet at its last level to the next stage, for free.
FairyPetActionResult TryAdvance(PlayerState& state);

/// Spends the token `itemId` to jump to the first level of a higher stage.
FairyPetActionResult TryUseStageToken(PlayerState& state, FairyPetState::Stage targetStage, std::string_view itemId);

std::string BuildBonusText(const PlayerState& state);
std::string BuildCostText(const PlayerState& state);

}  // namespace Halvenor::FairyPetService
