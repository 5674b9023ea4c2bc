/*
 * Runs battles in a forest with a daily time limit, against an enemy whose realm step is drawn
 * anew for each battle. CanEnter checks the realm first and the remaining time second, and
 * TryStartBattle repeats that check before it draws. A victory pays a fixed sum of cultivation and
 * a random handful of materials. The time is only read here, never reduced.
 */
#include "combat/phantom_forest_service.h"

#include <array>
#include <vector>

#include "base/date.h"
#include "base/number_format.h"
#include "base/text.h"
#include "combat/battle_rewards.h"
#include "combat/combat_log_text.h"
#include "economy/rolls.h"

namespace Halvenor::PhantomForestService {
namespace {

using SecretRealm::NamedStep;

constexpr NamedStep kRequiredStep{.realmName = "元丹化罡", .stageName = SecretRealm::kFirstStage, .fallbackIndex = 8};
// The upper end for the enemy roll and for the range text, so the two cannot drift apart.
constexpr NamedStep kHighestEnemyStep{
    .realmName = "荒古至尊", .stageName = SecretRealm::kLastStage, .fallbackIndex = 71};

constexpr std::int64_t kCultivationReward = 50'000;
// Must not exceed the size of kDropMaterials, as each kind is drawn from a pool of those six.
constexpr int kMaxMaterialKinds = 4;

constexpr auto kDropMaterials = std::to_array<MaterialAmount>({
    {DropMaterialType::BeastSoulGrass, 35},
    {DropMaterialType::EssenceSoul, 24},
    {DropMaterialType::StarSoulStone, 52},
    {DropMaterialType::DemonCoreCrystal, 40},
    {DropMaterialType::AncientBeastBlood, 54},
    {DropMaterialType::HongmengSoul, 42},
});

// Only the number and choice of materials are random; the amounts are those of the table.
std::vector<MaterialAmount> RollMaterials(Random& random) {
  std::vector pool(kDropMaterials.begin(), kDropMaterials.end());
  std::vector<MaterialAmount> materials;
  for (auto kinds = random.Between(1, kMaxMaterialKinds); kinds > 0; --kinds) {
    materials.push_back(TakeRandom(random, pool));
  }
  return materials;
}

}  // namespace

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config) {
  EntryCheck entry = SecretRealm::CanEnter(state, config, kRequiredStep);
  // Asked only when the realm check passed, so a player who fails both sees the realm message.
  if (entry.allowed && state.phantomForest.RemainingSecondsToday() <= 0) return EntryCheck::Refuse(kTimeUsedUpMessage);
  return entry;
}

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Random& random) {
  const EntryCheck entry = CanEnter(state, tables.realms);
  if (!entry.allowed) return {.result = MapActionResult::Fail(entry.message)};
  // Suppression is switched off because the step is drawn without regard to the player's own
  // realm.
  return SecretRealm::TryStartBattle(state, tables,
                                     {.enemyName = std::string(kEnemyDisplayName),
                                      .step = SecretRealm::RollEnemyStep(tables.realms, kHighestEnemyStep, random),
                                      .realmSuppression = false});
}

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, PhantomForestBattleSession& session,
                              Random& random) {
  // The blow is ignored, so a victory pays once whatever the skill's group kill capacity.
  return FightBattleRound(state, tables, session, random, [&](const SkillAttackResult& /*blow*/, std::string& log) {
    CombatLogText::AppendLine(log, GrantBattleRewards(state, kCultivationReward, RollMaterials(random)));
  });
}

std::string BuildEnemyRangeText() { return SecretRealm::BuildEnemyRangeText(kHighestEnemyStep); }

std::string BuildLayerStatusText(const PlayerState* state) {
  const int seconds = state == nullptr ? 0 : state->phantomForest.RemainingSecondsToday();
  return Concat(kAreaName, " 剩余 ", FormatRemainingTime(seconds));
}

std::string FormatRemainingTime(int seconds) {
  // 65 seconds give 1 and 5, shown as "01:05". Minutes are not carried into hours: 3600 seconds
  // read "60:00".
  const std::int64_t time = NonNegative(seconds);
  return Concat(PadWithZeros(time / kSecondsPerMinute, 2), ':', PadWithZeros(time % kSecondsPerMinute, 2));
}

}  // namespace Halvenor::PhantomForestService
