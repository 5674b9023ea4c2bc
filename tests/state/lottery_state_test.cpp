/*
 * Checks how LotteryState reconciles the device's counters with a server's answer, and how it
 * books purchases paid with exchange points. A purchase moves points from the balance to the spent
 * total and, for most kinds, raises a count of its own; merging must keep these three in
 * agreement, which IsLedgerSound tests. The first test compares the answer with what the device
 * held before the draw, the second replays purchases made since the request, and the third covers
 * the purchase itself.
 */
#include "state/lottery_state.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/arithmetic.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;

TEST(Lottery, ADrawNeverEndsBelowWhatTheDeviceHeldAndWhatTheDrawAdds) {
  // A device under the current rules, every counter of its own size, that has bought the quality-8 guard token.
  LotteryState device;
  Counters start = device.Counters();
  start.lotteryDrawCount = 10'000;
  start.ultraRareSkillPityClaimed = 1;
  start.ultraRareSkillPityProgress = 100;
  start.cultivationBoost100xPityProgress = 7;
  start.fairyPetStage6PityProgress = 1'000;
  start.lotteryExchangePoints = 9'000;
  start.lotteryExchangeDrawBaseline = 40;
  device.SetCounters(start);
  // Leaves 1,000 points, 8,000 spent and one guard token, which is the state the expectations
  // below build on.
  ASSERT_TRUE(device.TrySpendLotteryExchangePoints(8'000, LotteryExchangeKind::GuardQuality8Token));
  const Counters& held = device.Counters();
  // Builds the counters expected after a draw from those held. The fairy pet progress rises with
  // the draw count, so 10,010 draws give 1,010; fields not set here, such as the 100x boost
  // progress of 7, keep the held value.
  const auto after = [&](std::int64_t draws, std::int64_t ultraRare, std::int64_t points, std::int64_t spent = 8'000) {
    Counters counters = held;
    counters.lotteryDrawCount = draws;
    counters.ultraRareSkillPityProgress = ultraRare;
    counters.fairyPetStage6PityProgress += draws - held.lotteryDrawCount;
    counters.lotteryExchangePoints = points;
    counters.lotteryExchangeSpentPoints = spent;
    counters.lotteryExchangeGuardQuality8TokenCount = spent > 0 ? 1 : 0;
    return counters;
  };
  // Ten draws on top of what is held: 10,000 + 10 draws, 100 + 10 progress and 1,000 + 10 points.
  const Counters inStep = after(10'010, 110, 1'010);
  // A server that lost the save starts it afresh, and one that answers without counters sends none.
  const Counters fresh{.lotteryDrawCount = 10,
                       .ultraRareSkillPityProgress = 10,
                       .fairyPetStage6PityProgress = 10,
                       .lotteryExchangePoints = 10};
  Counters freshWithUltraRare = fresh;
  freshWithUltraRare.ultraRareSkillPityProgress = 3;
  Counters oldStamps = inStep;
  oldStamps.ultraRareSkillPityResetMigrationVersion = 0;
  oldStamps.lotteryPityScheduleMigrationVersion = 4;
  oldStamps.fairyPetLotteryPityMigrationVersion = 2;
  oldStamps.lotteryExchangeMigrationVersion = 0;
  Counters newerStamps = inStep;
  newerStamps.lotteryPityScheduleMigrationVersion = 6;
  Counters withoutThePurchase = inStep;
  withoutThePurchase.lotteryExchangeGuardQuality8TokenCount = 0;
  Counters pointsBeyondTheDraws = inStep;
  pointsBeyondTheDraws.lotteryExchangePoints = kMaxAmount;
  // The count rises while the spent total stays at 8,000, so the ledger can't account for this
  // token and the merge drops it.
  Counters aPurchaseNeverPaidFor = inStep;
  aPurchaseNeverPaidFor.lotteryExchangeBreakLimitRealmTokenCount = 1;
  // Counting from draw 0 instead of draw 40 yields 40 more points, 1,050. The merge returns to the
  // device's baseline and so to 1,010.
  Counters anotherBaseline = after(10'010, 110, 1'050);
  anotherBaseline.lotteryExchangeDrawBaseline = 0;
  Counters debtsAndClaimGone = inStep;
  debtsAndClaimGone.ultraRareSkillPityClaimed = 0;

  struct Case {
    const char* server;
    Counters snapshot;
    bool ultraRareDrawn;
    Counters expected;
  };
  // Without an ultra-rare prize, progress can't fall below 100 + 10. With one, the server's lower
  // figure, 4 or 3, is a real reset and is kept, even when its other counters are raised. Where
  // the spending is missing, the 8,000 return to the spent total and leave the balance: 9,010 -
  // 8,000 = 1,010. A newer schedule stamp makes the server's snapshot stand as sent.
  const std::vector<Case> cases{
      {"in step with the device", inStep, false, inStep},
      {"in step, with an ultra-rare prize", after(10'010, 4, 1'010), true, after(10'010, 4, 1'010)},
      {"with draws that the device never heard of", after(10'030, 130, 1'030), false, after(10'030, 130, 1'030)},
      {"without the save, or without any counter", fresh, false, inStep},
      {"without the save, with an ultra-rare prize", freshWithUltraRare, true, after(10'010, 3, 1'010)},
      {"without the spending", after(10'010, 110, 9'010, 0), false, inStep},
      {"without the purchase", withoutThePurchase, false, inStep},
      {"under older version stamps", oldStamps, false, inStep},
      {"under a newer schedule", newerStamps, false, newerStamps},
      {"with points beyond its draws", pointsBeyondTheDraws, false, inStep},
      {"with a purchase that nothing paid for", aPurchaseNeverPaidFor, false, inStep},
      {"with a ledger that counts from another draw", anotherBaseline, false, inStep},
      {"without the claim", debtsAndClaimGone, false, inStep},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.server);
    const Counters raised = device.NoLowerAfterDraws(10, test.ultraRareDrawn, test.snapshot);
    EXPECT_EQ(raised, test.expected);
    EXPECT_TRUE(LotteryState::IsLedgerSound(raised));
  }
}

TEST(Lottery, APurchaseMadeWhileTheAnswerWasOnItsWayStaysSpent) {
  LotteryState before;
  Counters start = before.Counters();
  start.lotteryDrawCount = 20'000;
  start.lotteryExchangePoints = 15'000;
  before.SetCounters(start);
  LotteryState now = before;
  // Together the two purchases use up all 15,000 points, so the device holds 0 while the answers
  // still show the balance from before them.
  ASSERT_TRUE(now.TrySpendLotteryExchangePoints(8'000, LotteryExchangeKind::GuardQuality8Token));
  ASSERT_TRUE(now.TrySpendLotteryExchangePoints(7'000, LotteryExchangeKind::ExtremeRealmToken));

  // After one draw, from a server in step, and from one that had sold the same guard token, on other draws.
  Counters drawn = start;
  drawn.lotteryDrawCount = 20'001;
  drawn.lotteryExchangePoints = 15'001;
  Counters soldThere = drawn;
  soldThere.lotteryDrawCount = 30'001;
  soldThere.lotteryExchangePoints = 22'001;
  soldThere.lotteryExchangeSpentPoints = 8'000;
  soldThere.lotteryExchangeGuardQuality8TokenCount = 1;
  // Both purchases are charged to the server's ledger. In step, 15,001 - 15,000 leaves 1. The
  // other server had already spent 8,000, so its total becomes 23,000 and its balance 22,001 -
  // 15,000 = 7,001. The guard token sold on both sides is paid for twice but counted once.
  for (const auto& [server, spent, points] : {std::tuple{drawn, 15'000, 1}, std::tuple{soldThere, 23'000, 7'001}}) {
    const Counters merged = now.WithPurchasesSince(before, server);
    EXPECT_EQ(merged.lotteryExchangeSpentPoints, spent);
    EXPECT_EQ(merged.lotteryExchangePoints, points);
    EXPECT_EQ(merged.lotteryExchangeGuardQuality8TokenCount, 1);
    EXPECT_EQ(merged.lotteryExchangeExtremeRealmTokenCount, 1);
    EXPECT_TRUE(LotteryState::IsLedgerSound(merged));
  }
}

TEST(Lottery, EachPurchaseIsCountedAsItsOwnKind) {
  using enum LotteryExchangeKind;
  // A null count marks a kind that spends points without a counter of its own.
  struct Case {
    LotteryExchangeKind kind;
    std::int64_t Counters::* count;
    bool soldOnce;
  };
  const Case cases[]{
      {Other, nullptr, false},
      {ExtremeRealmToken, &Counters::lotteryExchangeExtremeRealmTokenCount, false},
      {BreakLimitRealmToken, &Counters::lotteryExchangeBreakLimitRealmTokenCount, false},
      {GuardQuality7Token, &Counters::lotteryExchangeGuardQuality7TokenCount, true},
      {GuardQuality8Token, &Counters::lotteryExchangeGuardQuality8TokenCount, true},
      {GuardQuality9Token, &Counters::lotteryExchangeGuardQuality9TokenCount, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.kind));
    LotteryState state;
    // With 300 points and a price of 100, a second purchase is always affordable, so a refusal can
    // only come from the limit of one per kind.
    Counters expected{.lotteryDrawCount = 1'000, .lotteryExchangeMigrationVersion = 1, .lotteryExchangePoints = 300};
    state.SetCounters(expected);
    for (int purchase = 1; purchase <= 2; ++purchase) {
      const bool sold = purchase == 1 || !test.soldOnce;
      EXPECT_EQ(state.TrySpendLotteryExchangePoints(100, test.kind), sold);
      if (sold) {
        expected.lotteryExchangePoints -= 100;
        expected.lotteryExchangeSpentPoints += 100;
        if (test.count != nullptr) ++(expected.*test.count);
      }
      // Compared after refusals too, which shows that a refused purchase takes no points.
      EXPECT_EQ(state.Counters(), expected);
    }
  }
}

}  // namespace
}  // namespace Halvenor
