/*
 * Runs a tower of layers in which a band table sets the enemy's step, the cultivation and the
 * extra fire for each stretch. Entry, battle start and the clearing of layers are handed to
 * SecretRealm, while this code supplies the enemy and the reward. Progress lives in the player's
 * originLand state: it names the current layer and says whether the tower is done for today.
 * Starting a battle only reads that state; a won round changes it and pays for the layers cleared.
 */
#include "combat/origin_land_service.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "combat/battle_rewards.h"
#include "economy/fairy_pet_service.h"

namespace Halvenor::OriginLandService {
namespace {

using SecretRealm::kFirstStage;
using SecretRealm::kLastStage;
using SecretRealm::NamedStep;

constexpr NamedStep kRequiredStep{.realmName = "灵海凝渊", .stageName = kFirstStage, .fallbackIndex = 4};

struct LayerBand {
  // Inclusive. A band starts right after the one before it, so the table must stay in ascending
  // order for the search in GetBand.
  int lastLayer;
  NamedStep enemyStep;
  std::int64_t cultivation;
  // Empty in the lowest band, whose layers pay only the common materials.
  std::optional<MaterialAmount> fire;
};

constexpr MaterialAmount kTrueFire{DropMaterialType::AncientTrueFire, 1000};
constexpr MaterialAmount kHolyFire{DropMaterialType::MyriadWorldHolyFire, 1000};

constexpr auto kLayerBands = std::to_array<LayerBand>({
    {.lastLayer = 10, .enemyStep = SecretRealm::kLowestStep, .cultivation = 100'000},
    {.lastLayer = 40, .enemyStep = {"气血通窍", kLastStage, 3}, .cultivation = 600'000, .fire = kTrueFire},
    {.lastLayer = 70, .enemyStep = {"四象五行", kLastStage, 31}, .cultivation = 600'000, .fire = kTrueFire},
    {.lastLayer = 100, .enemyStep = {"玄皇极道", kLastStage, 47}, .cultivation = 1'000'000, .fire = kHolyFire},
});
// GetBand caps the layer at the maximum, so this guarantees that its search finds a band and never
// dereferences the end.
static_assert(kLayerBands.back().lastLayer == kOriginLandMaxLayer);

constexpr auto kMaterialsOfEveryLayer = std::to_array<MaterialAmount>({
    {EquipmentMaterialType::DivineStone, 10},
    {EquipmentMaterialType::BreakthroughElixir, 8},
    {EquipmentMaterialType::ResonancePearl, 6},
    {EquipmentMaterialType::AncientFireSource, 11},
});

const LayerBand& GetBand(int layer) {
  // Takes the first band whose last layer is not below the given one: layer 10 stays in the first
  // band, layer 11 moves to the second. Anything under 1 also lands in the first.
  return *std::ranges::lower_bound(kLayerBands, std::min(layer, kOriginLandMaxLayer), {}, &LayerBand::lastLayer);
}

const RealmStepDefinition* GetCurrentEnemyStep(const PlayerState& state, const RealmConfig& config) {
  // Null stands for a completed tower, and the callers hand it on to SecretRealm as it is.
  return state.originLand.completedToday ? nullptr : GetBand(state.originLand.CurrentLayer()).enemyStep.Find(config);
}

// The layer is a parameter and not read from the state, because one victory may clear several
// layers and each is paid by its own band.
std::string GrantDrop(PlayerState& state, int layer) {
  const LayerBand& band = GetBand(layer);
  std::vector materials(kMaterialsOfEveryLayer.begin(), kMaterialsOfEveryLayer.end());
  if (band.fire) materials.push_back(*band.fire);
  return GrantBattleRewards(state, FairyPetService::ApplyOriginCultivationBonus(state, band.cultivation), materials);
}

}  // namespace

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config) {
  return SecretRealm::CanEnter(state, config, kRequiredStep);
}

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables) {
  // The entry check and the tower's progress are weighed together, and a refusal returns before
  // any enemy is set up.
  if (auto refusal = SecretRealm::RefuseTowerBattle(CanEnter(state, tables.realms), state.originLand)) {
    return {.result = std::move(*refusal)};
  }
  // The enemy goes by the name of its layer.
  return SecretRealm::TryStartBattle(state, tables,
                                     {.enemyName = GetLayerStatusText(&state),
                                      .step = GetCurrentEnemyStep(state, tables.realms),
                                      .layer = state.originLand.CurrentLayer()});
}

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, OriginLandBattleSession& session,
                              Random& random) {
  // The lambda holds what a victory does here; the shared round code gets it along with the
  // session.
  return FightBattleRound(state, tables, session, random,
                          [&](const SkillAttackResult& finishingBlow, std::string& log) {
                            // Uses the layer stored in the session, the one this battle was
                            // started on. The inner lambda pays for a single layer, and the
                            // finishing blow is passed on for the group kill.
                            SecretRealm::CompleteTowerVictory(state.originLand, session.layer, finishingBlow, log,
                                                              [&](int layer) { return GrantDrop(state, layer); });
                          });
}

std::string GetLayerStatusText(const PlayerState* state) {
  return SecretRealm::GetLayerStatusText(kAreaName,
                                         state == nullptr ? TowerState(kOriginLandMaxLayer) : state->originLand);
}

std::optional<std::int64_t> TryGetCurrentEnemyAttribute(const PlayerState& state, const RealmConfig& config) {
  return SecretRealm::TryGetEnemyAttribute(GetCurrentEnemyStep(state, config));
}

std::string GetCurrentEnemyRealmCombatDisplayName(const PlayerState& state, const RealmConfig& config) {
  return SecretRealm::GetEnemyRealmCombatDisplayName(GetCurrentEnemyStep(state, config));
}

}  // namespace Halvenor::OriginLandService
