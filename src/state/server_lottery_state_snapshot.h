/*
 * Carries the lottery's counters as one value that can be compared and visited. `Fields` hands
 * each counter to the visitor under its member's name, and `SaveData::Fields` passes its own
 * visitor in, which puts these keys at the top level of a save. Nothing here computes or checks a
 * counter, so the code that fills the struct decides what the numbers may be.
 */
#pragma once

#include <cstdint>

namespace Halvenor {

/// The lottery's counters as the server sends them after a draw, and as saves store them. A debt is a guaranteed prize
/// that is due, a progress the draws counted toward the next one, and a migration version the rules they follow.
struct ServerLotteryStateSnapshot {
  // Like the other counters it is signed and starts at 0, so the type itself does not rule out a
  // negative count.
  std::int64_t lotteryDrawCount = 0;
  std::int64_t ultraRareSkillPityClaimed = 0;
  // Each set of rules has a version of its own, so one can be behind while another is up to date.
  std::int64_t ultraRareSkillPityResetMigrationVersion = 0;
  std::int64_t lotteryPityScheduleMigrationVersion = 0;
  // Four prizes have both a debt here and a progress below; the two fairy pet stages have a
  // progress alone.
  std::int64_t ultraRareSkillPityDebt = 0;
  std::int64_t cultivationBoost100xPityDebt = 0;
  std::int64_t extremeRealmTokenPityDebt = 0;
  std::int64_t breakLimitRealmTokenPityDebt = 0;
  std::int64_t ultraRareSkillPityProgress = 0;
  std::int64_t cultivationBoost100xPityProgress = 0;
  std::int64_t extremeRealmTokenPityProgress = 0;
  std::int64_t breakLimitRealmTokenPityProgress = 0;
  std::int64_t fairyPetLotteryPityMigrationVersion = 0;
  std::int64_t fairyPetStage6PityProgress = 0;
  std::int64_t fairyPetStage7PityProgress = 0;
  std::int64_t lotteryExchangeMigrationVersion = 0;
  // Stored separately from the spent points; this struct does not subtract one from the other.
  std::int64_t lotteryExchangePoints = 0;
  std::int64_t lotteryExchangeSpentPoints = 0;
  std::int64_t lotteryExchangeDrawBaseline = 0;
  std::int64_t lotteryExchangeExtremeRealmTokenCount = 0;
  std::int64_t lotteryExchangeBreakLimitRealmTokenCount = 0;
  std::int64_t lotteryExchangeGuardQuality7TokenCount = 0;
  std::int64_t lotteryExchangeGuardQuality8TokenCount = 0;
  std::int64_t lotteryExchangeGuardQuality9TokenCount = 0;

  bool operator==(const ServerLotteryStateSnapshot&) const = default;

  // The strings, not the member names, end up in a save, so a member can be renamed if its string
  // stays. Moving a call changes the order of the text that is signed.
  static void Fields(auto& self, auto&& field) {
    field("lotteryDrawCount", self.lotteryDrawCount);
    field("ultraRareSkillPityClaimed", self.ultraRareSkillPityClaimed);
    field("ultraRareSkillPityResetMigrationVersion", self.ultraRareSkillPityResetMigrationVersion);
    field("lotteryPityScheduleMigrationVersion", self.lotteryPityScheduleMigrationVersion);
    field("ultraRareSkillPityDebt", self.ultraRareSkillPityDebt);
    field("cultivationBoost100xPityDebt", self.cultivationBoost100xPityDebt);
    field("extremeRealmTokenPityDebt", self.extremeRealmTokenPityDebt);
    field("breakLimitRealmTokenPityDebt", self.breakLimitRealmTokenPityDebt);
    field("ultraRareSkillPityProgress", self.ultraRareSkillPityProgress);
    field("cultivationBoost100xPityProgress", self.cultivationBoost100xPityProgress);
    field("extremeRealmTokenPityProgress", self.extremeRealmTokenPityProgress);
    field("breakLimitRealmTokenPityProgress", self.breakLimitRealmTokenPityProgress);
    field("fairyPetLotteryPityMigrationVersion", self.fairyPetLotteryPityMigrationVersion);
    field("fairyPetStage6PityProgress", self.fairyPetStage6PityProgress);
    field("fairyPetStage7PityProgress", self.fairyPetStage7PityProgress);
    field("lotteryExchangeMigrationVersion", self.lotteryExchangeMigrationVersion);
    field("lotteryExchangePoints", self.lotteryExchangePoints);
    field("lotteryExchangeSpentPoints", self.lotteryExchangeSpentPoints);
    field("lotteryExchangeDrawBaseline", self.lotteryExchangeDrawBaseline);
    field("lotteryExchangeExtremeRealmTokenCount", self.lotteryExchangeExtremeRealmTokenCount);
    field("lotteryExchangeBreakLimitRealmTokenCount", self.lotteryExchangeBreakLimitRealmTokenCount);
    field("lotteryExchangeGuardQuality7TokenCount", self.lotteryExchangeGuardQuality7TokenCount);
    field("lotteryExchangeGuardQuality8TokenCount", self.lotteryExchangeGuardQuality8TokenCount);
    field("lotteryExchangeGuardQuality9TokenCount", self.lotteryExchangeGuardQuality9TokenCount);
  }
};

}  // namespace Halvenor
