#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "catalog/game_tables.h"
#include "combat/map_action_result.h"
#include "platform/manual_clock.h"
#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

struct FightTally {
  int wins = 0;
  int oneBlowWins = 0;
  int losses = 0;
  /// Of the wins and the losses together.
  int rounds = 0;

  void Add(bool won, int roundCount);
  int Fights() const { return wins + losses; }
};

struct SectRecord {
  FightTally fights;
  /// The player who first beat one of its elders.
  std::optional<PlayerState> atFrontier;
};

/// Plays two hours a day through the game's own services, with no gift code and without the lottery. A round takes a
/// second and a tap half of one. It fights wherever there is something to win, and spends whatever it can.
class SeededPlayer {
 public:
  SeededPlayer(const GameTables& tables, std::uint64_t seed);

  void PlayDay();
  bool HasFinished();

  const PlayerState& State() const { return state_; }
  /// For each step reached, how long after the character's creation.
  const std::vector<Duration>& StepTimes() const { return stepTimes_; }
  const std::vector<SectRecord>& Sects() const { return sects_; }

 private:
  enum class Outcome { Won, Failed, NothingLeft };

  bool HasTime() const { return clock_.SinceStartup() < sessionEnd_; }
  /// Lets a tap's time pass if it achieved something.
  bool Tap(bool succeeded);

  void SpendEverything();
  void Ascend();
  void SellSpareMaterials();
  void LearnBestSkills();
  void ImproveEquipment();
  void RerollGuardToNextGuarantee();

  /// Fights for some minutes, or until `patience` failures in a row. True when anything was won.
  bool Visit(Outcome (SeededPlayer::*fight)(), int patience);
  Outcome FightOnMap();
  Outcome FightInOriginLand();
  Outcome FightInSecondTower();
  Outcome FightInForest();
  Outcome FightInSanctum();
  Outcome FightOut(auto& start, const auto& fightOneRound);

  const GameTables& tables_;
  SeededRandom random_;
  ManualClock clock_;
  PlayerState state_;
  Duration sessionEnd_{};
  std::vector<Duration> stepTimes_;
  std::vector<SectRecord> sects_;
};

}  // namespace Halvenor
