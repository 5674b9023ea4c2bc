#include <benchmark/benchmark.h>

#include "combat/map_challenge_service.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

/// A whole round with its log, for a player with equipment, a guard and ten skills, one of which nearly every attack
/// releases. The battles run to the round limit, so the triple attack and all damage over time are mostly at work.
void CombatRoundWithTenSkills(benchmark::State& state) {
  const GameTables& tables = ShippedTables();
  PlayerState player = LatePlayer();
  player.realm.index = RealmConfig::kStepCount - 1;

  // Nobody may fall: both sides are healed every round, and the player is too weak for a judgement.
  player.realm.SetRealmAttributeTotal(1'000'000);
  player.equipment.tier = EquipmentTier::Desolate;
  player.guard.level = 0;
  MapBattleSession start = MapChallengeService::TryStartBattle(player, tables).session.value();
  start.enemyMaxLife = 1'000'000'000;

  SeededRandom random(1);
  MapBattleSession session = start;
  for (auto _ : state) {
    if (session.roundCount == SkillCombatState::kMaxBattleRounds) session = start;
    session.playerLife = session.enemyLife = kMaxAmount;
    const MapActionResult result = MapChallengeService::FightOneRound(player, tables, session, random);
    if (result.stateChanged) state.SkipWithError("the enemy fell");
  }
}
BENCHMARK(CombatRoundWithTenSkills)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Halvenor
