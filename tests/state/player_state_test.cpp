/*
 * Checks the parts of PlayerState through their public calls: naming, skills, the map, the daily
 * realms, lottery draws and boost cards. Most tests walk one state through a sequence, so a later
 * expectation depends on the calls before it. Time is passed in as plain numbers or through a
 * clock, which lets the tests step over interval and day boundaries exactly, and 0 stands for a
 * time that isn't known yet.
 */
#include "state/player_state.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/manual_clock.h"
#include "state/cultivation_boost_service.h"
#include "state/save_code_generator.h"
#include "support/sample_players.h"

namespace Halvenor {
namespace {

TEST(Name, IsTwoToEightLettersOrDigits) {
  // Outer spaces, including the ideographic one, are trimmed before counting. Length is counted in
  // characters: the eight Chinese ones take 24 bytes in UTF-8 and still pass.
  for (const std::string_view name : {"青岚", "\u3000青岚 ", "Ab345678", "凌霄踏雪问道真君", "かな", "鿿鿿"}) {
    EXPECT_TRUE(PlayerIdentity::IsValidPlayerName(name)) << name;
  }
  // Besides wrong lengths, these cover an inner space, punctuation, characters beyond U+FFFF and a
  // name cut off in the middle of a UTF-8 sequence.
  for (const std::string_view name : {"", "青", "Ab3456789", "青 岚", "青岚！", "青😀", "𠀀𠀀", "青\xE5\xB2", "a_b"}) {
    EXPECT_FALSE(PlayerIdentity::IsValidPlayerName(name)) << name;
  }
}

TEST(Name, CreatesTheCharacterOnce) {
  const ManualClock clock;
  PlayerState state;
  EXPECT_EQ(state.TryCreateName("青", clock).message, "名字需要2-8个中文、英文或数字");
  EXPECT_EQ(state, PlayerState{});

  ASSERT_TRUE(state.TryCreateName(" 青岚 ", clock).succeeded);
  EXPECT_EQ(state.identity.playerName, "青岚");
  EXPECT_EQ(state.cultivation, 300'000);
  EXPECT_EQ(state.identity.accountCreatedAtUnixSeconds, clock.UtcNowUnixSeconds());
  EXPECT_EQ(state.identity.saveCode.size(), 16U);
  EXPECT_EQ(state.identity.saveCode.find_first_not_of(SaveCodeGenerator::kAlphabet), std::string::npos);
  EXPECT_EQ(state.identity.deviceId.size(), 32U);

  const PlayerState named = state;
  EXPECT_EQ(state.TryCreateName("别名", clock).message, "名字已创建，不能修改");
  // The format is checked before the existing name, so an invalid name gets the format message
  // even on a named character.
  EXPECT_EQ(state.TryCreateName("别", clock).message, "名字需要2-8个中文、英文或数字");
  EXPECT_EQ(state, named);
}

TEST(Name, KeepsMoreCultivationAndAnEarlierCreationTime) {
  // Both values are already better than what naming grants. The 300,000 is a minimum, not a bonus,
  // so 500,000 stays as it is, and the earlier creation time wins over the clock's.
  PlayerState state{.identity = {.accountCreatedAtUnixSeconds = 5}, .cultivation = 500'000};
  state.TryCreateName("青岚", ManualClock());
  EXPECT_EQ(state.cultivation, 500'000);
  EXPECT_EQ(state.identity.accountCreatedAtUnixSeconds, 5);
}

TEST(Skills, EachIsLearnedOnceIntoTheFirstEmptySlot) {
  SkillState skills;
  // The result is an optional slot number, so slot 0 counts as success. Ten skills fill every
  // slot, and a training rate of 0 is raised to 1.
  for (const BuiltInSkill& skill : kMapDropSkills.first(10)) EXPECT_TRUE(skills.TryLearnSkill(skill.id, 0));
  EXPECT_EQ(skills.TryGetLearnedSkillSlot(9)->trainingRate, 1);
  EXPECT_FALSE(skills.TryLearnSkill("XingHePo", 50));

  EXPECT_TRUE(skills.DestroyLearnedSkill(4));
  EXPECT_FALSE(skills.DestroyLearnedSkill(4));
  EXPECT_FALSE(skills.DestroyLearnedSkill(10));
  // Slot 4 is free by now, so this is refused because the skill is already held; the id is trimmed
  // before the comparison.
  EXPECT_FALSE(skills.TryLearnSkill(" SuiMuJin ", 50));
  EXPECT_FALSE(skills.TryLearnSkill("Nothing", 50));
  EXPECT_EQ(skills.TryLearnSkill(" XingHePo ", 50), 4);
}

TEST(Skills, TrainByWholeIntervalsAndKeepTheRemainder) {
  SkillState skills;
  skills.TryLearnSkill("XingHePo", 70);
  EXPECT_FALSE(skills.SettleSkillTrainingProgress(0));
  // The first known time only starts the count. At 1599 just 599 s have passed, one short of an
  // interval.
  EXPECT_TRUE(skills.SettleSkillTrainingProgress(1000));
  EXPECT_FALSE(skills.SettleSkillTrainingProgress(1599));
  // 1799 s hold two whole intervals of 600 s, worth 2 × 70 = 140 points. The stamp moves to 1000 +
  // 1200 = 2200 rather than to 2799, so the other 599 s still count next time.
  EXPECT_TRUE(skills.SettleSkillTrainingProgress(2799));
  EXPECT_EQ(skills.Slots()[0].trainingPoints, 140);
  EXPECT_EQ(skills.lastTrainingUnixSeconds, 2200);

  // A clock that went back is reported as a change but neither adds nor removes points.
  EXPECT_TRUE(skills.SettleSkillTrainingProgress(100));
  EXPECT_EQ(skills.Slots()[0].trainingPoints, 140);
  // An enormous gap has to settle without overflowing, and the rank comes out at 8.
  EXPECT_TRUE(skills.SettleSkillTrainingProgress(kMaxAmount));
  EXPECT_EQ(skills.Slots()[0].rank, 8);
}

TEST(Map, MovesOnOnlyWhenClearedAndStaysInsideTheTable) {
  MapConfig config{.sects = {{}, {}}};
  config.sects[0].enemies[MapEnemyRole::Elder].count = 1;
  config.sects[1].enemies[MapEnemyRole::Leader].count = 7;
  MapState map;
  EXPECT_FALSE(map.TryMoveToNextMap(config));
  // Relies on the refused move above having loaded the first sect's counts: its single Elder goes
  // from 1 to 0, which clears the map.
  map.remainingCounts[MapEnemyRole::Elder] -= 1;
  EXPECT_TRUE(map.TryMoveToNextMap(config));
  EXPECT_EQ(map.remainingCounts[MapEnemyRole::Leader], 7);
  // Even with everything cleared there is no move past the last sect.
  map.remainingCounts = {};
  EXPECT_FALSE(map.TryMoveToNextMap(config));

  // An index outside the table is pulled back to the last sect, 1, and the counts emptied above
  // are loaded again.
  map.currentIndex = 12;
  map.EnsureMapState(config);
  EXPECT_EQ(map.currentIndex, 1);
  EXPECT_EQ(map.remainingCounts[MapEnemyRole::Leader], 7);
}

TEST(SecretRealms, ResetOnlyOnALaterDay) {
  PlayerState state;
  EXPECT_FALSE(state.originLand.EnsureDailyReset(0));
  EXPECT_TRUE(state.originLand.EnsureDailyReset(20260601));
  // Completing 99 layers climbs from 1 to 100. The top layer still has to be completed once before
  // the day counts as done.
  for (int layer = 1; layer < 100; ++layer) state.originLand.CompleteLayer();
  EXPECT_FALSE(state.originLand.completedToday);
  state.originLand.CompleteLayer();
  EXPECT_TRUE(state.originLand.completedToday);
  EXPECT_FALSE(state.originLand.EnsureDailyReset(20260601));
  // Days are year-month-day integers, so a plain comparison orders them. An earlier day must not
  // reset, or turning the clock back would give a second run.
  EXPECT_FALSE(state.originLand.EnsureDailyReset(20260531));
  EXPECT_EQ(state.originLand.CurrentLayer(), 100);
  EXPECT_TRUE(state.originLand.EnsureDailyReset(20260602));
  EXPECT_EQ(state.originLand.CurrentLayer(), 1);
  EXPECT_FALSE(state.originLand.completedToday);

  EXPECT_EQ(state.phantomForest.ConsumeBattleSeconds(1500), 1500);
  // The daily allowance is 1800 s, so after 1500 only 300 of the 500 asked for are granted.
  EXPECT_EQ(state.phantomForest.ConsumeBattleSeconds(500), 300);
  // This day was already used for originLand above; the reset still happens because each realm
  // remembers its own day.
  EXPECT_TRUE(state.phantomForest.EnsureDailyReset(20260601));
  EXPECT_EQ(state.phantomForest.RemainingSecondsToday(), 1800);
}

TEST(Lottery, ADrawTakesAllItsTicketsOrNoneAndReportsALostPrize) {
  PlayerState state;
  GiveTool(state, kLotteryTicketItemId, 9);
  FillBag(state, 1);
  // One slot is free. The two book grants share it as a stack of 15, which leaves no room for the
  // cave spirits.
  const std::vector<InventoryItemGrant> prizes{{.itemId = "tool:BookSpirit", .quantity = 10},
                                               {.itemId = "tool:CaveSpirit", .quantity = 10},
                                               {.itemId = "tool:BookSpirit", .quantity = 5}};
  // Returns false for the lost prize, yet the rest is applied. With 9 tickets for 10 draws none is
  // taken, and the counters are brought into range: -4 draws become 0 and 5 guard tokens become 1.
  EXPECT_FALSE(
      state.ApplyServerLotteryDraw(10, prizes, {.lotteryDrawCount = -4, .lotteryExchangeGuardQuality8TokenCount = 5}));
  EXPECT_EQ(CountTool(state, kLotteryTicketItemId), 9);
  EXPECT_EQ(CountTool(state, kBookSpiritItemId), 15);
  EXPECT_EQ(state.lottery.Counters(), ServerLotteryStateSnapshot{.lotteryExchangeGuardQuality8TokenCount = 1});

  // The 10 books go onto the existing stack, so nothing is lost and the single ticket is taken.
  EXPECT_TRUE(state.ApplyServerLotteryDraw(1, std::span(prizes).first(1), {}));
  EXPECT_EQ(CountTool(state, kLotteryTicketItemId), 8);
}

TEST(SecretRealms, EachTowerClimbsToItsOwnTop) {
  // Pointers to members run the same climb on both towers, so each top is checked against its own
  // field.
  for (const auto& [tower, top] :
       {std::pair{&PlayerState::originLand, 100}, std::pair{&PlayerState::jiukuiXianxu, 500}}) {
    SCOPED_TRACE(top);
    PlayerState state;
    TowerState& climbed = state.*tower;
    for (int layer = 1; layer < top; ++layer) climbed.CompleteLayer();
    EXPECT_EQ(climbed.CurrentLayer(), top);
    EXPECT_FALSE(climbed.completedToday);
    climbed.CompleteLayer();
    EXPECT_TRUE(climbed.completedToday);
    // A layer above the top is cut back to it, for example 501 to 500.
    climbed.SetCurrentLayer(top + 1);
    EXPECT_EQ(climbed.CurrentLayer(), top);
  }
}

TEST(CultivationBoost, EachCardGivesItsOwnMultiplier) {
  const std::pair<std::string_view, int> cards[]{{"tool:CultivationBoost10xCard", 10},
                                                 {"tool:CultivationBoost30xCard", 30},
                                                 {"tool:CultivationBoost50xCard", 50},
                                                 {"tool:CultivationBoost100xCard", 100}};
  for (const auto& [id, multiplier] : cards) {
    SCOPED_TRACE(id);
    PlayerState state;
    // The bag is empty before this, so the card lands in slot 0, where it is read back below.
    GiveTool(state, id);
    const auto used =
        CultivationBoostService::TryUseCard(state, state.inventory.TryGetInventorySlot(0).value(), 1, 1'000, false);
    EXPECT_EQ(used.message, Concat("使用成功 ", multiplier, "倍修为加成 剩余01:00:00"));
    EXPECT_EQ(state.boost.Multiplier(), multiplier);
    EXPECT_EQ(CultivationBoostService::BuildCardDescription(id),
              Concat(multiplier, "倍修为卡\n在修炼圣墟中获得修为数量翻", multiplier, "倍。"));
  }
}

}  // namespace
}  // namespace Halvenor
