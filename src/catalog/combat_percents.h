#pragma once

#include <array>
#include <string_view>

namespace Halvenor {

/// The twelve percents that the player, equipment sets, the guard and enemies bring into a fight.
struct CombatPercents {
  int hitPercent = 0;
  int dodgePercent = 0;
  int penetrationPercent = 0;
  int blockPercent = 0;
  int damageReductionPercent = 0;
  int damageIncreasePercent = 0;
  int reflectionPercent = 0;
  int defenseBreakPercent = 0;
  int criticalRatePercent = 0;
  int criticalDamagePercent = 0;
  int attackSpeedPercent = 0;
  int finalDamagePercent = 0;

  /// Each percent limited to 0..its cap.
  CombatPercents Capped() const;

  /// Percent by percent; the sums saturate.
  friend CombatPercents operator+(const CombatPercents& left, const CombatPercents& right);
  bool operator==(const CombatPercents&) const = default;

  static void Fields(auto& self, auto&& field);
};

struct CombatPercentRule {
  int CombatPercents::* member;
  std::string_view key;
  int cap;
};

/// Each percent with its key in files and its cap, in the order of the record.
inline constexpr auto kCombatPercentRules = std::to_array<CombatPercentRule>({
    {&CombatPercents::hitPercent, "hitPercent", 100},
    {&CombatPercents::dodgePercent, "dodgePercent", 80},
    {&CombatPercents::penetrationPercent, "penetrationPercent", 80},
    {&CombatPercents::blockPercent, "blockPercent", 80},
    {&CombatPercents::damageReductionPercent, "damageReductionPercent", 80},
    {&CombatPercents::damageIncreasePercent, "damageIncreasePercent", 80},
    {&CombatPercents::reflectionPercent, "reflectionPercent", 80},
    {&CombatPercents::defenseBreakPercent, "defenseBreakPercent", 80},
    {&CombatPercents::criticalRatePercent, "criticalRatePercent", 100},
    {&CombatPercents::criticalDamagePercent, "criticalDamagePercent", 10'000},
    {&CombatPercents::attackSpeedPercent, "attackSpeedPercent", 10'000},
    {&CombatPercents::finalDamagePercent, "finalDamagePercent", 10'000},
});

void CombatPercents::Fields(auto& self, auto&& field) {
  for (const CombatPercentRule& rule : kCombatPercentRules) field(rule.key, self.*rule.member);
}

/// Percents that cannot leave their caps: whatever is written is capped.
class CappedPercents {
 public:
  CappedPercents(const CombatPercents& percents = {}) : percents_(percents.Capped()) {}

  const CombatPercents& operator*() const { return percents_; }
  const CombatPercents* operator->() const { return &percents_; }
  bool operator==(const CappedPercents&) const = default;

 private:
  CombatPercents percents_;
};

}  // namespace Halvenor
