#pragma once

#include <string>
#include <string_view>

#include "combat/damage.h"
#include "support/sample_players.h"

namespace Halvenor {

/// A log as the player reads it, without its colour tags.
inline std::string Plain(std::string log) {
  for (std::size_t tag = 0; (tag = log.find('<')) != std::string::npos;) log.erase(tag, log.find('>', tag) + 1 - tag);
  return log;
}

inline int CountOf(std::string_view part, std::string_view text) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// Five equal stats.
inline PlayerCombatStats EvenStats(std::int64_t value, const CombatPercents& percents = {}) {
  return {value, value, value, value, value, percents};
}

inline Combatant Fighter(std::string_view name, std::int64_t value, const CombatPercents& percents = {}) {
  return {.name = name, .stats = EvenStats(value, percents), .life = value, .maxLife = value};
}

/// A player of that step who never misses, with five equal realm stats.
inline PlayerState PlayerAt(int realmIndex, std::int64_t attribute) {
  PlayerState state = NewPlayer();
  state.realm.index = realmIndex;
  state.realm.SetRealmAttributeTotal(attribute);
  state.percents = CombatPercents{.hitPercent = 100};
  return state;
}

/// Makes `skillId` the only skill. At a release rate of 99 or 100, two draws of 1 and 0 release it.
inline void LearnOnly(PlayerState& state, std::string_view skillId, int rank, int releaseRate = 99) {
  state.skills = {};
  state.skills.releaseRate = releaseRate;
  state.skills.TryLearnSkill(skillId, 1, {.rank = rank});
}

/// Always draws the least it may: every chance comes true, and every choice is the first.
class LowestRandom final : public Random {
 public:
  std::int64_t Between(std::int64_t min, std::int64_t /*max*/) override { return min; }
};

}  // namespace Halvenor
