/*
 * Plays one round of a battle and decides whether it ends. `FightBattleRound` counts the round and
 * lets `ExchangeBlows` play it on the session, which carries both lives, the running effects and
 * the round count from one call to the next. A returned blow means victory and leads to `settle`;
 * without one, the player's life and the round count tell defeat from a battle that goes on.
 * Deaths are tested as exactly 0, so the lives in the session must not go negative.
 */
#include "combat/battle_round.h"

#include <optional>
#include <utility>

#include "base/text.h"
#include "combat/combat_log_text.h"
#include "combat/player_attack.h"
#include "economy/equipment_rule_service.h"
#include "economy/fairy_pet_service.h"
#include "economy/guard_service.h"

namespace Halvenor {
namespace {

using CombatLogText::AppendLine;

constexpr std::string_view kDefeatMessage = "挑战失败";
// The limit is written out in this text, so it has to change together with
// `SkillCombatState::kMaxBattleRounds`.
constexpr std::string_view kRoundLimitMessage = "达到50回合上限，挑战失败";

std::string_view GetPlayerDisplayName(const PlayerState& state) {
  const std::string_view name = state.identity.playerName;
  return IsBlank(name) ? "玩家" : name;
}

std::string VictoryText(const BattleSession& session) { return Concat("击败 ", session.enemy.displayName); }

/// Plays both sides' turns, stopping at the first death. Gives the finishing blow when the enemy has died, which wins
/// the battle even if the player died with it.
std::optional<SkillAttackResult> ExchangeBlows(const PlayerState& state, const GameTables& tables,
                                               BattleSession& session, Random& random, std::string& log) {
  SkillCombatState& combatState = session.skillState;
  const Combatant player{.name = GetPlayerDisplayName(state),
                         .stats = BuildPlayerStats(state, tables.equipment),
                         .life = session.playerLife,
                         .maxLife = session.playerMaxLife};
  Combatant enemy{.name = session.enemy.displayName,
                  .stats = MonsterCombatRuleService::BuildEnemyStats(session.enemy.attribute, session.enemyMaxLife,
                                                                     session.enemy.realmStepIndex),
                  .maxLife = session.enemyMaxLife};
  // For deaths that the player's own attack did not cause: damage over time, or the enemy's damage
  // reflected back at it.
  const auto winWithoutBlow = [&] {
    AppendLine(log, VictoryText(session));
    return SkillAttackResult{};
  };

  const SkillRoundStartResult lingering = SkillCombatService::BuildRoundStartDamage(combatState, player, enemy);
  session.enemyLife -= lingering.damage;
  AppendLine(log, lingering.logText);
  if (session.enemyLife == 0) return winWithoutBlow();

  // Filled in only now, so that the player's attack is worked out against the life left after the
  // damage over time.
  enemy.life = session.enemyLife;
  SkillAttackResult attack =
      SkillCombatService::BuildPlayerAttack(state, tables.skills, combatState, player, enemy, random);
  // Both losses are booked before either death is tested, so an attack that kills the enemy wins
  // even if its reflection kills the player.
  session.enemyLife -= attack.damage;
  session.playerLife -= attack.reflectedDamage;
  AppendLine(log, attack.logText);
  // Joins the victory to the attack's own line, ahead of the line about the reflection.
  if (session.enemyLife == 0) Append(log, "，", VictoryText(session));
  AppendLine(log, attack.reflectionLogText);
  if (session.enemyLife == 0) return attack;
  // A player felled by reflection ends the round here, before the enemy answers. The empty result
  // also stands for a battle that goes on, so the caller has to look at the player's life.
  if (session.playerLife == 0) return std::nullopt;

  if (combatState.ConsumeEnemySkipAttack()) {
    AppendLine(log, Concat(enemy.name, "无法行动"));
  } else {
    const SkillAttackResult answer = SkillCombatService::BuildBasicPhysicalAttack(enemy, player, combatState, random);
    session.playerLife -= answer.damage;
    session.enemyLife -= answer.reflectedDamage;
    AppendLine(log, answer.logText);
    AppendLine(log, answer.reflectionLogText);
  }
  // Effects tick once both turns are over. The returns above skip this, which costs nothing
  // because each of them ends the battle.
  combatState.TickRoundEnd();
  if (session.enemyLife == 0) return winWithoutBlow();
  return std::nullopt;
}

MapActionResult Lose(std::string_view message, std::string log) {
  AppendLine(log, message);
  return {.battleEnded = true, .message = std::string(message), .logText = std::move(log)};
}

}  // namespace

PlayerCombatStats BuildPlayerStats(const PlayerState& state, const EquipmentConfig& equipment) {
  // Equipment and guard are summed first and then added to the realm's flat stats. The percentages
  // have no share from the realm and start from the player's own.
  const EquipmentStats gear =
      EquipmentRuleService::CalculateEquipmentTotal(state, equipment) + GuardService::GetStats(state);
  const RealmState& realm = state.realm;
  return {
      .life = AddCapped(realm.life, gear.life),
      .physicalAttack = AddCapped(realm.physicalAttack, gear.physicalAttack),
      .physicalDefense = AddCapped(realm.physicalDefense, gear.physicalDefense),
      .magicAttack = AddCapped(realm.magicAttack, gear.magicAttack),
      .magicDefense = AddCapped(realm.magicDefense, gear.magicDefense),
      .percents = *state.percents + gear.percents,
      .holyPower = FairyPetService::GetEffectiveHolyPower(state),
  };
}

MapActionResult AnnounceBattle(const BattleEnemy& enemy) {
  return {.succeeded = true,
          .message = "开始挑战",
          .logText = Concat("开始挑战 ", enemy.displayName, ' ', enemy.realmDisplayName)};
}

MapActionResult FightBattleRound(const PlayerState& state, const GameTables& tables, BattleSession& session,
                                 Random& random, const Settlement& settle) {
  // Both refusals come before the count goes up, so a refused call leaves the session as it was.
  if (!session.IsActive()) return MapActionResult::Fail("战斗已结束");
  if (session.roundCount >= SkillCombatState::kMaxBattleRounds) return MapActionResult::Fail(kRoundLimitMessage);
  ++session.roundCount;

  std::string log;
  if (const auto finishingBlow = ExchangeBlows(state, tables, session, random, log)) {
    // Runs before the log is moved into the result, so the lines that `settle` adds are part of
    // it.
    settle(*finishingBlow, log);
    return {.succeeded = true,
            .stateChanged = true,
            .battleEnded = true,
            .message = VictoryText(session),
            .logText = std::move(log)};
  }
  if (session.playerLife == 0) return Lose(kDefeatMessage, std::move(log));
  // Tested after victory and death, so the last round is played in full and can still be won.
  if (session.roundCount == SkillCombatState::kMaxBattleRounds) return Lose(kRoundLimitMessage, std::move(log));
  return {.succeeded = true, .message = "战斗中", .logText = std::move(log)};
}

}  // namespace Halvenor
