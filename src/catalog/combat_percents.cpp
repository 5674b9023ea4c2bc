/*
 * Caps and adds percents by walking kCombatPercentRules through member pointers, so a percent
 * without a rule would stay 0 in both results.
 */
#include "catalog/combat_percents.h"

#include "base/arithmetic.h"

namespace Halvenor {

CombatPercents CombatPercents::Capped() const {
  CombatPercents capped;
  for (const CombatPercentRule& rule : kCombatPercentRules) {
    capped.*rule.member = ClampPercent(this->*rule.member, rule.cap);
  }
  return capped;
}

CombatPercents operator+(const CombatPercents& left, const CombatPercents& right) {
  CombatPercents sum;
  for (const CombatPercentRule& rule : kCombatPercentRules) {
    // Widened first, so that the sum cannot overflow before Saturate narrows it.
    sum.*rule.member = Saturate<int>(std::int64_t{left.*rule.member} + right.*rule.member);
  }
  return sum;
}

}  // namespace Halvenor
