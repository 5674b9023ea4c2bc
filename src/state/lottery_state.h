#pragma once

#include "base/clamped.h"
#include "state/inventory.h"
#include "state/server_lottery_state_snapshot.h"

namespace Halvenor {

/// What a purchase with lottery points is counted as, besides the points spent.
enum class LotteryExchangeKind {
  Other,
  ExtremeRealmToken,
  BreakLimitRealmToken,
  GuardQuality7Token,
  GuardQuality8Token,
  GuardQuality9Token,
};

/// The device's copy of the lottery's counters, which the server owns, and the points spent since.
class LotteryState {
 public:
  static constexpr int kCurrentUltraRareSkillPityResetMigrationVersion = 1;
  static constexpr int kCurrentLotteryPityScheduleMigrationVersion = 5;
  static constexpr int kCurrentFairyPetLotteryPityMigrationVersion = 3;
  static constexpr int kCurrentLotteryExchangeMigrationVersion = 1;
  /// An ultra-rare prize comes at the latest every this many draws.
  static constexpr int kUltraRarePityPeriod = 500;

  // These four only pass from the save that was loaded to the next one written.
  Amount redeemedLotteryTicketAllowance;
  Amount lotteryTicketDebt;
  Amount redeemDuplicateLotteryTicketPenaltyApplied;
  Inventory pendingLotteryRewards;

  /// The counters of a stored save under the current rules, with a ledger that adds up.
  static ServerLotteryStateSnapshot Migrate(const ServerLotteryStateSnapshot& stored);

  /// Whether the points, the spending and the purchases add up, as every save's must. None of `counters` may be
  /// negative.
  static bool IsLedgerSound(const ServerLotteryStateSnapshot& counters);

  /// None is negative, and the flags are 0 or 1.
  const ServerLotteryStateSnapshot& Counters() const { return counters_; }
  void SetCounters(const ServerLotteryStateSnapshot& snapshot);

  /// True for a guard token that has been bought, since each is sold once.
  bool IsSoldOut(LotteryExchangeKind kind) const;

  bool CanSpendLotteryExchangePoints(std::int64_t cost) const;

  /// False, changing nothing, when the points do not cover a positive cost or the goods are sold out.
  bool TrySpendLotteryExchangePoints(std::int64_t cost, LotteryExchangeKind kind);

  /// `snapshot` with the purchases that this state has made since it was `earlier`, of which the server cannot know.
  ServerLotteryStateSnapshot WithPurchasesSince(const LotteryState& earlier,
                                                const ServerLotteryStateSnapshot& snapshot) const;

  /// `snapshot`, the counters after `drawCount` draws from this state, raised wherever it is behind them: a server that
  /// drew on an older copy of the save, or answered without some counters, must not take back what this device held.
  /// Each draw adds one to the draws, the points and the pity progress, and `ultraRareDrawn` lets the ultra-rare
  /// progress start again. The ledger is the snapshot's only where it counts from the same draw, holds all of this
  /// state's and adds up; otherwise it is this state's own with the draws' points, so that the result can always be
  /// saved.
  ServerLotteryStateSnapshot NoLowerAfterDraws(std::int64_t drawCount, bool ultraRareDrawn,
                                               const ServerLotteryStateSnapshot& snapshot) const;

  bool operator==(const LotteryState&) const = default;

 private:
  ServerLotteryStateSnapshot counters_{
      .ultraRareSkillPityResetMigrationVersion = kCurrentUltraRareSkillPityResetMigrationVersion,
      .lotteryPityScheduleMigrationVersion = kCurrentLotteryPityScheduleMigrationVersion,
      .fairyPetLotteryPityMigrationVersion = kCurrentFairyPetLotteryPityMigrationVersion,
      .lotteryExchangeMigrationVersion = kCurrentLotteryExchangeMigrationVersion,
  };
};

}  // namespace Halvenor
