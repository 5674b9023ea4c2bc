/*
 * Runs the tower's battles on the shared code of SecretRealm and supplies its own entry step,
 * enemy range and rewards. A start first passes the entry and tower checks, then draws an enemy
 * step and records the current layer in the session. Rounds go through FightBattleRound, and a
 * victory reaches CompleteTowerVictory, which calls back to GrantDrop for the pay.
 */
#include "combat/jiukui_xianxu_service.h"

#include <array>
#include <utility>

#include "combat/battle_rewards.h"
#include "economy/fairy_pet_service.h"

namespace Halvenor::JiukuiXianxuService {
namespace {

using SecretRealm::NamedStep;

constexpr NamedStep kRequiredStep{.realmName = "准帝荒古", .stageName = SecretRealm::kFirstStage, .fallbackIndex = 56};
constexpr NamedStep kHighestEnemyStep{
    .realmName = "远古极道", .stageName = SecretRealm::kLastStage, .fallbackIndex = 175};

constexpr std::int64_t kCultivationReward = 500'000;

constexpr auto kDropMaterials = std::to_array<MaterialAmount>({
    {DropMaterialType::BodyTemperingSpiritLiquid, 15},
    {DropMaterialType::SpiritGatheringHolyLiquid, 22},
    {DropMaterialType::QiNurturingDaoLiquid, 40},
    {DropMaterialType::OriginStabilizingImmortalLiquid, 55},
    {DropMaterialType::MarrowCleansingDivineLiquid, 80},
    {DropMaterialType::HolySoulEmperorLiquid, 100},
});

// The pet's bonus is applied to the cultivation alone; the materials are handed over in the
// amounts of the table. The returned text goes into the battle log.
std::string GrantDrop(PlayerState& state) {
  return GrantBattleRewards(state, FairyPetService::ApplyOriginCultivationBonus(state, kCultivationReward),
                            kDropMaterials);
}

}  // namespace

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config) {
  return SecretRealm::CanEnter(state, config, kRequiredStep);
}

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Random& random) {
  // The refusal comes before the enemy's step is drawn, so a refused entry uses no random number.
  if (auto refusal = SecretRealm::RefuseTowerBattle(CanEnter(state, tables.realms), state.jiukuiXianxu)) {
    return {.result = std::move(*refusal)};
  }
  return SecretRealm::TryStartBattle(state, tables,
                                     {.enemyName = std::string(kEnemyDisplayName),
                                      .step = SecretRealm::RollEnemyStep(tables.realms, kHighestEnemyStep, random),
                                      .layer = state.jiukuiXianxu.CurrentLayer()});
}

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, JiukuiXianxuBattleSession& session,
                              Random& random) {
  return FightBattleRound(state, tables, session, random,
                          [&](const SkillAttackResult& finishingBlow, std::string& log) {
                            // The victory is settled for the layer stored when the battle began.
                            // The callback ignores the layer it is given, because the reward does
                            // not depend on it.
                            SecretRealm::CompleteTowerVictory(state.jiukuiXianxu, session.layer, finishingBlow, log,
                                                              [&](int /*layer*/) { return GrantDrop(state); });
                          });
}

std::string GetLayerStatusText(const PlayerState* state) {
  // A missing state is replaced by a new tower with the same highest layer.
  return SecretRealm::GetLayerStatusText(kAreaName,
                                         state == nullptr ? TowerState(kJiukuiXianxuMaxLayer) : state->jiukuiXianxu);
}

// The text uses the same upper step as the draw in TryStartBattle, so a change to the constant
// reaches both.
std::string BuildEnemyRangeText() { return SecretRealm::BuildEnemyRangeText(kHighestEnemyStep); }

}  // namespace Halvenor::JiukuiXianxuService
