/*
 * Keeps the lottery's counters, the progress of its guarantees and the ledger of exchange points
 * consistent as they are loaded, spent and combined with other snapshots. Draws since a baseline
 * limit the points held and spent together, and the purchases counted set a floor under what was
 * spent. Migrate repairs a stored snapshot, while IsLedgerSound only judges one.
 * TrySpendLotteryExchangePoints changes the ledger, and the last two methods combine a given
 * snapshot with the counters held here without changing the latter.
 */
#include "state/lottery_state.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/lookup.h"

namespace Halvenor {
namespace {

using Snapshot = ServerLotteryStateSnapshot;

// Ties an exchange kind to its counter by a pointer to member, so that the same counter can be
// read from any snapshot.
struct Purchase {
  LotteryExchangeKind kind;
  std::int64_t Snapshot::* count;
  bool soldOnce;
};

// The least that the exchange has ever charged. A rise of its prices must not turn existing saves invalid.
constexpr std::int64_t kMinExtremeRealmTokenPrice = 7'000;
constexpr std::int64_t kMinBreakLimitRealmTokenPrice = 13'000;
constexpr std::int64_t kMinPointsToGuardQuality7 = 3'000;
constexpr std::int64_t kMinPointsToGuardQuality8 = 8'000;
constexpr std::int64_t kMinPointsToGuardQuality9 = 10'000;

// Normalising, copying, checking and merging run over this table, so a kind without a row is
// neither counted nor ever sold out. The minimum spending names its counters itself.
constexpr auto kPurchases = std::to_array<Purchase>({
    {LotteryExchangeKind::ExtremeRealmToken, &Snapshot::lotteryExchangeExtremeRealmTokenCount, false},
    {LotteryExchangeKind::BreakLimitRealmToken, &Snapshot::lotteryExchangeBreakLimitRealmTokenCount, false},
    {LotteryExchangeKind::GuardQuality7Token, &Snapshot::lotteryExchangeGuardQuality7TokenCount, true},
    {LotteryExchangeKind::GuardQuality8Token, &Snapshot::lotteryExchangeGuardQuality8TokenCount, true},
    {LotteryExchangeKind::GuardQuality9Token, &Snapshot::lotteryExchangeGuardQuality9TokenCount, true},
});

Snapshot Normalized(Snapshot counters) {
  Snapshot::Fields(counters, [](std::string_view /*key*/, std::int64_t& value) { value = NonNegative(value); });
  counters.ultraRareSkillPityClaimed = counters.ultraRareSkillPityClaimed > 0 ? 1 : 0;
  for (const Purchase& purchase : kPurchases) {
    if (purchase.soldOnce && counters.*purchase.count > 0) counters.*purchase.count = 1;
  }
  return counters;
}

/// Points and spent points together never exceed the draws made since the baseline.
void CopyLedger(const Snapshot& from, Snapshot& to) {
  // The order matters: the baseline fixes what was earned, then spending takes precedence over
  // held points. With 100 draws, baseline 40, spent 70 and points 10, earned is 60, so spent
  // becomes 60 and points 0.
  to.lotteryExchangeDrawBaseline = std::min(from.lotteryExchangeDrawBaseline, from.lotteryDrawCount);
  const std::int64_t earned = from.lotteryDrawCount - to.lotteryExchangeDrawBaseline;
  to.lotteryExchangeSpentPoints = std::min(from.lotteryExchangeSpentPoints, earned);
  to.lotteryExchangePoints = std::min(from.lotteryExchangePoints, earned - to.lotteryExchangeSpentPoints);
  for (const Purchase& purchase : kPurchases) to.*purchase.count = from.*purchase.count;
}

/// A better guard token costs only the difference to one already bought, so the best one sets the total.
std::int64_t GetMinimumGuardQualityTokenSpentPoints(const Snapshot& counters) {
  if (counters.lotteryExchangeGuardQuality9TokenCount > 0) return kMinPointsToGuardQuality9;
  if (counters.lotteryExchangeGuardQuality8TokenCount > 0) return kMinPointsToGuardQuality8;
  return counters.lotteryExchangeGuardQuality7TokenCount > 0 ? kMinPointsToGuardQuality7 : 0;
}

// Two extreme realm tokens and a quality 8 guard token need at least 2 * 7,000 + 8,000 = 22,000
// spent points.
std::int64_t GetMinimumExchangeSpentPoints(const Snapshot& counters) {
  const std::int64_t realmTokens =
      AddCapped(MultiplyCapped(counters.lotteryExchangeExtremeRealmTokenCount, kMinExtremeRealmTokenPrice),
                MultiplyCapped(counters.lotteryExchangeBreakLimitRealmTokenCount, kMinBreakLimitRealmTokenPrice));
  return AddCapped(realmTokens, GetMinimumGuardQualityTokenSpentPoints(counters));
}

}  // namespace

Snapshot LotteryState::Migrate(const Snapshot& stored) {
  const Snapshot old = Normalized(stored);
  // The counters that are not carried over belong to guarantees that no longer exist.
  Snapshot migrated = LotteryState{}.counters_;
  migrated.lotteryDrawCount = old.lotteryDrawCount;
  migrated.ultraRareSkillPityClaimed = old.ultraRareSkillPityClaimed;

  if (old.lotteryPityScheduleMigrationVersion < kCurrentLotteryPityScheduleMigrationVersion) {
    // Under an older schedule the progress is rebuilt from the total draws, and the 100x progress
    // keeps a new state's value.
    migrated.ultraRareSkillPityProgress = old.lotteryDrawCount % kUltraRarePityPeriod;
  } else {
    migrated.ultraRareSkillPityProgress = old.ultraRareSkillPityProgress;
    migrated.cultivationBoost100xPityProgress = old.cultivationBoost100xPityProgress;
  }
  if (old.fairyPetLotteryPityMigrationVersion >= kCurrentFairyPetLotteryPityMigrationVersion) {
    migrated.fairyPetStage6PityProgress = old.fairyPetStage6PityProgress;
  }
  if (old.lotteryExchangeMigrationVersion < kCurrentLotteryExchangeMigrationVersion) {
    // Draws made under an older ledger version earn nothing: with the baseline at the draw count,
    // the earned points start from 0.
    migrated.lotteryExchangeDrawBaseline = old.lotteryDrawCount;
  } else {
    CopyLedger(old, migrated);
  }
  return migrated;
}

bool LotteryState::IsLedgerSound(const Snapshot& counters) {
  const std::int64_t points = counters.lotteryExchangePoints;
  const std::int64_t spent = counters.lotteryExchangeSpentPoints;
  // Catches purchases that the recorded spending could not have paid for even at the lowest
  // prices.
  if (spent < GetMinimumExchangeSpentPoints(counters)) return false;
  if (counters.lotteryExchangeMigrationVersion == 0) {
    // A ledger of version 0 must be empty; with nothing spent, the test above has already ruled
    // out purchases.
    return points == 0 && spent == 0 && counters.lotteryExchangeDrawBaseline == 0;
  }
  // No counter is negative, so the differences cannot overflow.
  const std::int64_t earned = counters.lotteryDrawCount - counters.lotteryExchangeDrawBaseline;
  // With 20,000 draws, a baseline of 5,000 and 8,000 spent, at most 7,000 points can be held.
  return std::ranges::all_of(
             kPurchases,
             [&](const Purchase& purchase) { return !purchase.soldOnce || counters.*purchase.count <= 1; }) &&
         spent <= earned && points <= earned - spent;
}

void LotteryState::SetCounters(const Snapshot& snapshot) { counters_ = Normalized(snapshot); }

bool LotteryState::IsSoldOut(LotteryExchangeKind kind) const {
  const Purchase* purchase = FindRow(kPurchases, &Purchase::kind, kind);
  return purchase != nullptr && purchase->soldOnce && counters_.*purchase->count > 0;
}

bool LotteryState::CanSpendLotteryExchangePoints(std::int64_t cost) const {
  // A cost of 0 or less is refused, as subtracting a negative one would add points.
  return cost > 0 && counters_.lotteryExchangePoints >= cost;
}

bool LotteryState::TrySpendLotteryExchangePoints(std::int64_t cost, LotteryExchangeKind kind) {
  if (!CanSpendLotteryExchangePoints(cost) || IsSoldOut(kind)) return false;
  // Moves the cost from held to spent, which leaves their sum within the limit set by the draws.
  counters_.lotteryExchangePoints -= cost;
  counters_.lotteryExchangeSpentPoints = AddCapped(counters_.lotteryExchangeSpentPoints, cost);
  if (const Purchase* purchase = FindRow(kPurchases, &Purchase::kind, kind)) {
    counters_.*purchase->count = AddCapped(counters_.*purchase->count, 1);
  }
  return true;
}

// Replays on the snapshot what was bought since `earlier`, which must be an older stage of these
// counters. If 7,000 points were spent meanwhile, a snapshot with 20,000 points ends with 13,000,
// and with 7,000 more spent.
Snapshot LotteryState::WithPurchasesSince(const LotteryState& earlier, const Snapshot& snapshot) const {
  Snapshot merged = Normalized(snapshot);
  const auto addGrowth = [&](std::int64_t Snapshot::* counter) {
    const std::int64_t growth = counters_.*counter - earlier.counters_.*counter;
    merged.*counter = AddCapped(merged.*counter, growth);
    return growth;
  };
  const std::int64_t spent = NonNegative(addGrowth(&Snapshot::lotteryExchangeSpentPoints));
  // The snapshot may hold fewer points than were spent here, hence the floor of 0.
  merged.lotteryExchangePoints = NonNegative(merged.lotteryExchangePoints - spent);
  for (const Purchase& purchase : kPurchases) addGrowth(purchase.count);
  // A token sold once that the server already counted stays one token, though paid for here as well.
  return Normalized(merged);
}

// The counters held here must not include the new draws yet, as they are added below. With 100
// draws here and 10 new ones, a snapshot's 105 becomes 110, while 112 stays.
Snapshot LotteryState::NoLowerAfterDraws(std::int64_t drawCount, bool ultraRareDrawn, const Snapshot& snapshot) const {
  Snapshot raised = Normalized(snapshot);
  const auto atLeast = [&](std::int64_t Snapshot::* counter, std::int64_t added) {
    raised.*counter = std::max(raised.*counter, AddCapped(counters_.*counter, added));
  };
  atLeast(&Snapshot::lotteryDrawCount, drawCount);
  atLeast(&Snapshot::fairyPetStage6PityProgress, drawCount);
  // After an ultra rare draw a lower progress can be right, so the snapshot's value stands.
  if (!ultraRareDrawn) atLeast(&Snapshot::ultraRareSkillPityProgress, drawCount);
  // The version stamps too: the next load would take counters under an older stamp for an older schedule's, and start
  // their progress again.
  for (const auto counter : {&Snapshot::ultraRareSkillPityClaimed, &Snapshot::ultraRareSkillPityResetMigrationVersion,
                             &Snapshot::lotteryPityScheduleMigrationVersion, &Snapshot::ultraRareSkillPityDebt,
                             &Snapshot::cultivationBoost100xPityDebt, &Snapshot::extremeRealmTokenPityDebt,
                             &Snapshot::breakLimitRealmTokenPityDebt, &Snapshot::cultivationBoost100xPityProgress,
                             &Snapshot::extremeRealmTokenPityProgress, &Snapshot::breakLimitRealmTokenPityProgress,
                             &Snapshot::fairyPetLotteryPityMigrationVersion, &Snapshot::fairyPetStage7PityProgress,
                             &Snapshot::lotteryExchangeMigrationVersion}) {
    atLeast(counter, 0);
  }

  // A ledger that counts from another draw, lacks what was spent or bought here or the points held here, or does not
  // add up, is the device's own with the draws' points.
  const std::int64_t points = AddCapped(counters_.lotteryExchangePoints, drawCount);
  const bool holdsThisLedger = raised.lotteryExchangeDrawBaseline == counters_.lotteryExchangeDrawBaseline &&
                               raised.lotteryExchangePoints >= points &&
                               raised.lotteryExchangeSpentPoints >= counters_.lotteryExchangeSpentPoints &&
                               std::ranges::all_of(kPurchases, [&](const Purchase& purchase) {
                                 return raised.*purchase.count >= counters_.*purchase.count;
                               });
  if (!holdsThisLedger || !IsLedgerSound(raised)) {
    CopyLedger(counters_, raised);
    // CopyLedger has capped the points by the draw count held here, so they are set again with the
    // new draws. With 1,000 draws, baseline 200, spent 300 and 500 points here, 10 draws raise the
    // count to 1,010 and give min(510, 1,010 - 200 - 300) = 510.
    raised.lotteryExchangePoints = std::min(
        points, raised.lotteryDrawCount - raised.lotteryExchangeDrawBaseline - raised.lotteryExchangeSpentPoints);
  }
  return raised;
}

}  // namespace Halvenor
