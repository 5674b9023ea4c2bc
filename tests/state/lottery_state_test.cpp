#include "state/lottery_state.h"

#include <gtest/gtest.h>

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;

TEST(Lottery, ADrawNeverEndsBelowWhatTheDeviceHeldAndWhatTheDrawAdds) {
  LotteryState device;
  device.SetCounters({.lotteryDrawCount = 500,
                      .ultraRareSkillPityProgress = 100,
                      .cultivationBoost100xPityProgress = 7,
                      .fairyPetStage6PityProgress = 1000,
                      .lotteryExchangePoints = 300});
  ASSERT_TRUE(device.TrySpendLotteryExchangePoints(200, LotteryExchangeKind::GuardQuality8Token));
  const Counters& held = device.Counters();
  const auto after = [&](std::int64_t draws, std::int64_t ultraRare, std::int64_t points, std::int64_t spent = 200) {
    Counters counters = held;
    counters.lotteryDrawCount = draws;
    counters.ultraRareSkillPityProgress = ultraRare;
    counters.fairyPetStage6PityProgress += draws - held.lotteryDrawCount;
    counters.lotteryExchangePoints = points;
    counters.lotteryExchangeSpentPoints = spent;
    counters.lotteryExchangeGuardQuality8TokenCount = spent > 0 ? 1 : 0;
    return counters;
  };
  const Counters fresh{.lotteryDrawCount = 10,
                       .ultraRareSkillPityProgress = 10,
                       .fairyPetStage6PityProgress = 10,
                       .lotteryExchangePoints = 10};
  Counters freshWithUltraRare = fresh;
  freshWithUltraRare.ultraRareSkillPityProgress = 3;

  struct Case {
    const char* server;
    Counters snapshot;
    bool ultraRareDrawn;
    Counters expected;
  };
  const std::vector<Case> cases{
      {"in step with the device", after(510, 110, 110), false, after(510, 110, 110)},
      {"in step, with an ultra-rare prize", after(510, 4, 110), true, after(510, 4, 110)},
      {"with draws that the device never heard of", after(530, 130, 130), false, after(530, 130, 130)},
      {"without the save", fresh, false, after(510, 110, 110)},
      {"without the save, with an ultra-rare prize", freshWithUltraRare, true, after(510, 3, 110)},
      {"without the spending", after(510, 110, 310, 0), false, after(510, 110, 110)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.server);
    const Counters raised = device.NoLowerAfterDraws(10, test.ultraRareDrawn, test.snapshot);
    EXPECT_EQ(raised, test.expected);
    EXPECT_LE(raised.lotteryExchangePoints + raised.lotteryExchangeSpentPoints,
              raised.lotteryDrawCount - raised.lotteryExchangeDrawBaseline);
  }
}

TEST(Lottery, EachPurchaseIsCountedAsItsOwnKind) {
  using enum LotteryExchangeKind;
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
      EXPECT_EQ(state.Counters(), expected);
    }
  }
}

}  // namespace
}  // namespace Halvenor
