/*
 * Lets a simulated player play the game from start to finish and holds the pace of ascent and the
 * fights to set limits. The player records when it reached each step and how it fared in each
 * sect; the checks read those records once it has finished. To measure what equipment, guard and
 * skills are worth, saved states are fought again with one of them taken away. The random sources
 * have a fixed seed, so changed results come from changed rules or tables. Progress and totals are
 * also printed, for comparing one balance with another.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "base/text.h"
#include "combat/map_challenge_service.h"
#include "state/realm_ascension_service.h"
#include "support/sample_players.h"
#include "support/seeded_player.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

using Days = std::chrono::duration<double, std::chrono::days::period>;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kDaysOfFourMonths = 120;
constexpr int kDaysOfAYear = 365;

/// Fights the player's current enemy again and again, each time from the same state.
FightTally Rehearse(const PlayerState& player, int fights) {
  // One source serves all the fights, so they differ in their draws although they start from the
  // same state.
  SeededRandom random(1);
  FightTally tally;
  while (tally.Fights() < fights) {
    // The rounds work on a copy, since a victory changes the state: it pays rewards and lowers the
    // count of enemies left.
    PlayerState state = player;
    // Throws if no battle can start, as in a cleared sect, so the state passed in must still have
    // an enemy it may challenge.
    auto battle = MapChallengeService::TryStartBattle(state, ShippedTables()).session.value();
    MapActionResult result;
    while (!result.battleEnded) result = MapChallengeService::FightOneRound(state, ShippedTables(), battle, random);
    tally.Add(result.succeeded, battle.roundCount);
  }
  return tally;
}

/// How much of the player's pace at the frontiers, in wins a round, is left after `takeAway`.
double PaceLeft(const std::vector<SectRecord>& sects, void (*takeAway)(PlayerState&)) {
  const auto pace = [](const PlayerState& state) {
    const FightTally tally = Rehearse(state, 100);
    return static_cast<double>(tally.wins) / tally.rounds;
  };
  double sum = 0;
  for (const SectRecord& sect : sects) {
    // A sect without a saved frontier state throws here, before the unchecked access below.
    PlayerState weakened = sect.atFrontier.value();
    takeAway(weakened);
    sum += pace(weakened) / pace(*sect.atFrontier);
  }
  return sum / static_cast<double>(sects.size());
}

/// A row of the table in docs/balance.md.
void PrintProgress(int day, const PlayerState& state) {
  const GameTables& tables = ShippedTables();
  std::cout << Concat("| ", day, " | ", state.realm.index.Value(), ' ',
                      RealmAscensionService::GetCurrentDisplayName(state, tables.realms), " | ",
                      state.map.currentIndex.Value(), ' ', tables.map.GetSect(state.map.currentIndex)->sectName, " | ",
                      state.equipment.tier == EquipmentTier::Desolate ? "Desolate " : "Primordial ",
                      state.equipment.setNumber.Value(), " | ", state.guard.level.Value(), " | ",
                      state.fairyPet.stage.Value(), " |\n");
}

// Takes the time at which each step was reached, indexed by step. The list must run to the last
// step, because the entries are read without a bounds check; the caller therefore asserts first
// that the player has finished.
void ExpectSteadyAscent(const std::vector<Duration>& stepTimes) {
  constexpr int kOriginLandStep = 4;
  constexpr int kSecondTowerStep = 56;
  Days longestWait{};
  for (std::size_t step = 1; step < stepTimes.size(); ++step) {
    // Days counts in fractions, so part of a day is not lost. Steps reached after 2, 3.5 and 9
    // days give waits of 1.5 and 5.5, and 5.5 is kept.
    longestWait = std::max<Days>(longestWait, stepTimes[step] - stepTimes[step - 1]);
  }
  for (const std::size_t step : {kOriginLandStep, kSecondTowerStep, 136, RealmConfig::kStepCount - 1}) {
    std::cout << "step " << step << " after " << Days(stepTimes[step]).count() << " days\n";
  }
  std::cout << "longest wait for a step: " << longestWait.count() << " days\n";

  EXPECT_LE(stepTimes[kOriginLandStep], 10min);
  EXPECT_LE(Days(stepTimes[kSecondTowerStep]).count(), 3);
  EXPECT_THAT(Days(stepTimes[136]).count(), AllOf(Ge(7), Le(28)));
  EXPECT_GE(Days(stepTimes.back()).count(), kDaysOfFourMonths);
  EXPECT_LE(longestWait.count(), 7);
}

void ExpectRealFights(const std::vector<SectRecord>& sects) {
  FightTally all;
  for (const SectRecord& sect : sects) {
    all.wins += sect.fights.wins;
    all.oneBlowWins += sect.fights.oneBlowWins;
    all.losses += sect.fights.losses;
    all.rounds += sect.fights.rounds;
    EXPECT_GT(sect.fights.wins, sect.fights.losses);
  }
  // The lambdas capture nothing, which lets them convert to the plain function pointer that
  // PaceLeft takes.
  const double withoutEquipment = PaceLeft(sects, [](PlayerState& state) { state.equipment = {}; });
  const double withoutGuard = PaceLeft(sects, [](PlayerState& state) { state.guard = {}; });
  const double withoutSkills = PaceLeft(sects, [](PlayerState& state) { state.skills = {}; });
  std::cout << all.wins << " wins, " << all.oneBlowWins << " of them by one blow, and " << all.losses << " losses in "
            << all.rounds << " rounds\npace left without equipment " << withoutEquipment << ", without the guard "
            << withoutGuard << ", without skills " << withoutSkills << '\n';

  // The half is a whole number: with 101 wins, at most 49 may be by one blow.
  EXPECT_LT(all.oneBlowWins, all.wins / 2);
  EXPECT_LT(withoutEquipment, 0.5);
  EXPECT_LT(withoutGuard, 0.5);
  // Skills need to account for just over 3% of the pace, while equipment and guard must each
  // account for more than half.
  EXPECT_LT(withoutSkills, 0.97);
}

TEST(Balance, ANewCharacterAscendsAtOnceAndWinsTheFirstFight) {
  PlayerState state = NewPlayer();
  ASSERT_TRUE(RealmAscensionService::TryAscend(state, ShippedTables().realms).Succeeded());
  const FightTally tally = Rehearse(state, 1);
  EXPECT_EQ(tally.wins, 1);
  EXPECT_LE(tally.rounds, 10);
}

TEST(Balance, TheGameCanBePlayedToItsEnd) {
  SeededPlayer player(ShippedTables(), 1);
  int day = 0;
  // The limit of a year ends the loop for a player who gets stuck, and the assertion after it then
  // fails.
  while (!player.HasFinished() && day < kDaysOfAYear) {
    player.PlayDay();
    ++day;
    // Prints days 1 to 3, then 7, 14, 21 and 28, then 40, 60 and so on, and the day of finishing
    // whatever its number.
    if (day <= 3 || (day <= 28 ? day % 7 == 0 : day % 20 == 0) || player.HasFinished())
      PrintProgress(day, player.State());
  }
  ASSERT_TRUE(player.HasFinished());
  ExpectSteadyAscent(player.StepTimes());
  ExpectRealFights(player.Sects());
}

}  // namespace
}  // namespace Halvenor
