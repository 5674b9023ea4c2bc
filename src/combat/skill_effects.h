#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "base/arithmetic.h"
#include "catalog/skill_config.h"
#include "combat/skill_combat_state.h"
#include "platform/random.h"

// What each kind of skill effect does, and the words that say so. `rankBonus` is the damage bonus of the skill's rank.
namespace Halvenor::SkillCombatService {

/// A percent of an effect: `base` at the lowest rank, and one point more for each point of rank bonus, up to `cap`.
struct RankedPercent {
  int base = 0;
  int cap = std::numeric_limits<int>::max();

  constexpr int At(int rankBonus) const { return ClampPercent(base + NonNegative(rankBonus), cap); }
};

/// The extra blow of `WanJieBuMie`: this share of the player's maximum life, with this much more defense break.
inline constexpr RankedPercent kWanJieLifeShare{.base = 2};
inline constexpr RankedPercent kWanJieDefenseBreak{.base = 2, .cap = 80};

/// The extra blow of `HongMengGuiYi`, in hundredths of a percent of the player's attack.
int GetHongMengDamageBasisPoints(int rankBonus);

/// What a skill that deals damage adds to the attack's, in percent.
int GetSkillDamagePercent(const SkillDefinition& skill, int rankBonus);

/// True for the kinds that act before the attack that triggers them and last to the end of the battle.
bool IsPreDamageBattleLongEffect(SkillEffectType effectType);

/// Applies the effect of `skill` and gives its words for the log. A burn is a share of `normalDamage`.
std::string ApplySkillEffect(const SkillDefinition& skill, SkillCombatState& combatState, std::int64_t normalDamage,
                             int rankBonus, Random& random);

/// What the effect does, with the numbers that it applies. A kind without rules gives the skill's own battle text.
std::string BuildSkillEffectText(const SkillDefinition& skill, int rankBonus);

/// Hundredths of a percent as a decimal without trailing zeros: 150 reads "1.5".
std::string FormatBasisPointPercent(int basisPoints);

}  // namespace Halvenor::SkillCombatService
