/*
 * Runs the endless realm on the shared code of SecretRealm, with the lowest step as both the entry
 * requirement and the enemy's step. A battle starts once the entry check passes, and each round
 * then goes to FightBattleRound with a callback for the victory. That callback works out one
 * reward from the boost card and the pet, then pays it for each kill. No layer is advanced here: a
 * victory adds cultivation and log lines.
 */
#include "combat/cultivation_sanctum_service.h"

#include "base/text.h"
#include "combat/combat_log_text.h"
#include "combat/group_kill.h"
#include "economy/fairy_pet_service.h"
#include "state/cultivation_boost_service.h"

namespace Halvenor::CultivationSanctumService {
namespace {

using SecretRealm::kLowestStep;

constexpr std::int64_t kCultivationReward = 5000;

// Names only the bonuses that count: 1 and 20 give "（仙宠+20%）", 2 and 0 give "（2倍）", 2 and 20 give
// "（2倍+仙宠20%）", and 1 and 0 give nothing.
std::string BuildRewardBonusText(int multiplier, int fairyPetPercent) {
  if (multiplier <= 1) return fairyPetPercent > 0 ? Concat("（仙宠+", fairyPetPercent, "%）") : "";
  if (fairyPetPercent <= 0) return Concat("（", multiplier, "倍）");
  return Concat("（", multiplier, "倍+仙宠", fairyPetPercent, "%）");
}

void CompleteVictory(PlayerState& state, std::int64_t serverUnixSeconds, const SkillAttackResult& finishingBlow,
                     std::string& log) {
  const int multiplier = CultivationBoostService::GetActiveMultiplier(state, serverUnixSeconds);
  const int fairyPetPercent = FairyPetService::GetBonus(state).sanctumCultivationPercent;
  // The pet's percent is added to the card's multiple, not multiplied by it.
  const std::int64_t reward = Scale(kCultivationReward, multiplier * 100 + fairyPetPercent, 100);
  // With a multiple of 2 and a pet of 20 percent, the reward is 5000 * 220 / 100 = 11000.
  const std::string line = CombatLogText::CultivationReward(reward) + BuildRewardBonusText(multiplier, fairyPetPercent);

  // No count of enemies limits the kills here, so the blow's whole capacity is paid: a capacity of
  // 3 at 11000 adds 33000 and logs the reward line three times.
  const int kills = finishingBlow.groupKillCapacity;
  CombatLogText::AppendLine(log, SkillCombatService::BuildGroupKillLog(finishingBlow, kills));
  for (int kill = 0; kill < kills; ++kill) {
    state.cultivation += reward;
    CombatLogText::AppendLine(log, line);
  }
}

}  // namespace

EntryCheck CanEnter(const PlayerState& state, const RealmConfig& config) {
  return SecretRealm::CanEnter(state, config, kLowestStep);
}

SecretRealmBattleStart TryStartBattle(const PlayerState& state, const GameTables& tables) {
  const EntryCheck entry = CanEnter(state, tables.realms);
  if (!entry.allowed) return {.result = MapActionResult::Fail(entry.message)};
  return SecretRealm::TryStartBattle(
      state, tables, {.enemyName = std::string(kEnemyDisplayName), .step = kLowestStep.Find(tables.realms)});
}

MapActionResult FightOneRound(PlayerState& state, const GameTables& tables, CultivationSanctumBattleSession& session,
                              std::int64_t serverUnixSeconds, Random& random) {
  // The shared round takes no server time, so the callback carries it to the reward.
  return FightBattleRound(state, tables, session, random,
                          [&](const SkillAttackResult& finishingBlow, std::string& log) {
                            CompleteVictory(state, serverUnixSeconds, finishingBlow, log);
                          });
}

std::string GetLayerStatusText() { return "修炼圣墟 无限层"; }

std::optional<std::int64_t> TryGetEnemyAttribute(const RealmConfig& config) {
  return SecretRealm::TryGetEnemyAttribute(kLowestStep.Find(config));
}

std::string GetEnemyRealmCombatDisplayName(const RealmConfig& config) {
  return SecretRealm::GetEnemyRealmCombatDisplayName(kLowestStep.Find(config));
}

}  // namespace Halvenor::CultivationSanctumService
