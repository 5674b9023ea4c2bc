/*
 * Turns a step of the realm table into an enemy, starts a battle with it and, in a tower, books
 * the layers that a victory clears. Entry is to be checked beforehand with `CanEnter`, and for
 * towers with `RefuseTowerBattle`, because `TryStartBattle` tests just the step and the realm
 * suppression. `CompleteTowerVictory` is the one function here that changes a tower.
 */
#include "combat/secret_realm.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "combat/combat_log_text.h"
#include "combat/group_kill.h"
#include "combat/realm_suppression_service.h"

namespace Halvenor::SecretRealm {

using CombatLogText::AppendLine;
using RealmSuppressionService::kMissingRealmMessage;

int NamedStep::FindIndex(const RealmConfig& config) const {
  const auto step = std::ranges::find_if(config.steps, [this](const RealmStepDefinition& candidate) {
    return candidate.displayRealmName == realmName && candidate.stageName == stageName;
  });
  return step == config.steps.end() ? fallbackIndex : step->index;
}

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config, const NamedStep& requiredStep) {
  if (config.steps.empty()) return EntryCheck::Refuse(kMissingRealmMessage);
  // The required step itself is enough: if its index is 12, a player at 12 gets in and one at 11
  // is refused.
  if (state.realm.index >= requiredStep.FindIndex(config)) return {};
  return EntryCheck::Refuse(Concat("需要", requiredStep.realmName, "境"));
}

const RealmStepDefinition* RollEnemyStep(const RealmConfig& config, const NamedStep& highestStep, Random& random) {
  const int first = kLowestStep.FindIndex(config);
  const int last = highestStep.FindIndex(config);
  // A reordered table may put the highest step before the lowest: indices 8 and 3 still give the
  // range 3 to 8.
  return RowAt(config.steps, random.Between(std::min(first, last), std::max(first, last)));
}

std::string BuildEnemyRangeText(const NamedStep& highestStep) {
  return Concat("随机：", kLowestStep.realmName, ' ', kLowestStep.stageName, '~', highestStep.realmName, ' ',
                highestStep.stageName);
}

std::optional<std::int64_t> TryGetEnemyAttribute(const RealmStepDefinition* step) {
  // `TryStartBattle` uses this value as the enemy's life too, so 0 or less would start a battle
  // with an enemy already dead.
  if (step == nullptr || step->attributeIncrease <= 0) return std::nullopt;
  return step->attributeIncrease;
}

std::string GetEnemyRealmCombatDisplayName(const RealmStepDefinition* step) {
  return step == nullptr ? "" : MonsterCombatRuleService::BuildRealmAndPercentDisplay(step->displayName, step->index);
}

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables, Encounter encounter) {
  // Doubles as the null check of `encounter.step`, so it has to stay ahead of the lines that
  // dereference it.
  const auto attribute = TryGetEnemyAttribute(encounter.step);
  if (!attribute) return {.result = MapActionResult::Fail(kMissingRealmMessage)};
  if (encounter.realmSuppression) {
    const EntryCheck check = RealmSuppressionService::CanChallenge(state, encounter.step->index);
    if (!check.allowed) return {.result = MapActionResult::Fail(check.message)};
  }

  const BattleEnemy enemy{.displayName = std::move(encounter.enemyName),
                          .realmDisplayName = encounter.step->displayName,
                          .realmStepIndex = encounter.step->index,
                          .attribute = *attribute,
                          .life = *attribute};
  const std::int64_t playerLife = BuildPlayerStats(state, tables.equipment).life;
  return {.result = AnnounceBattle(enemy), .session = SecretRealmBattleSession{{enemy, playerLife}, encounter.layer}};
}

std::optional<MapActionResult> RefuseTowerBattle(const EntryCheck& entry, const TowerState& tower) {
  // Entry comes first, so a player who may not enter gets a failure even if the tower is
  // completed.
  if (!entry.allowed) return MapActionResult::Fail(entry.message);
  if (tower.completedToday) return MapActionResult::NothingLeft(kCompletedTodayMessage);
  return std::nullopt;
}

void CompleteTowerVictory(TowerState& tower, int layer, const SkillAttackResult& finishingBlow, std::string& log,
                          const std::function<std::string(int layer)>& grantDrop) {
  // Caps the kills at the layers that remain: with 10 layers, a blow on layer 9 that can fell 5
  // clears 10 + 1 - 9 = 2. The capacity must be at least 1, as `std::clamp` needs its bounds in
  // order.
  const int kills = std::clamp(tower.MaxLayer() + 1 - layer, 1, finishingBlow.groupKillCapacity);
  AppendLine(log, SkillCombatService::BuildGroupKillLog(finishingBlow, kills));
  for (int kill = 0; kill < kills; ++kill) {
    // Each layer felled pays its own drop: a blow on layer 4 with 3 kills pays for 4, 5 and 6.
    AppendLine(log, grantDrop(layer + kill));
    tower.CompleteLayer();
    // Stops as soon as the tower is completed, so no drop is paid beyond the top.
    if (tower.completedToday) break;
  }
  // Read after the loop, so the layer named is the next one to fight.
  AppendLine(log, tower.completedToday ? Concat(kCompletedTodayMessage) : Concat("进入 ", tower.CurrentLayer(), "层"));
}

std::string GetLayerStatusText(std::string_view areaName, const TowerState& tower) {
  return tower.completedToday ? Concat(kCompletedTodayMessage, tower.MaxLayer(), "层")
                              : Concat(areaName, tower.CurrentLayer(), "层");
}

}  // namespace Halvenor::SecretRealm
