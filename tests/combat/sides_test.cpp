#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_round.h"
#include "combat/player_attack.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using namespace SkillCombatService;

// Two sides that share no figure, so that a stat read from the other side, or from a neighbouring field, changes the
// outcome.
const Combatant kEnemy{
    .name = "敌",
    .stats = {9000, 1000, 300, 7000, 9500, CombatPercents{40, 10, 12, 30, 25, 20, 60, 50, 100, 50, 33, 10}, 1},
};
const Combatant kPlayer{
    .name = "我",
    .stats = {8000, 5000, 400, 6000, 800, CombatPercents{70, 30, 11, 10, 5, 45, 15, 20, 0, 200, 44, 70}, 3},
};

TEST(SidesTest, EachSideOfABlowBringsItsOwnFigures) {
  // The enemy's 1000 against the player's 400 defense, half of it broken: 800. The player's block of 10: 720, the
  // enemy's increase of 20: 864, the player's reduction of 5: 820, the enemy's critical 50: 1230, its final 10: 1353,
  // its holy power 1: 2706. The player reflects 15% of it.
  ScriptedRandom noDraws;
  const SkillAttackResult answer = BuildBasicPhysicalAttack(kEnemy, kPlayer, {}, noDraws);
  EXPECT_EQ(answer.damage, 2706);
  EXPECT_EQ(answer.reflectedDamage, 405);
  EXPECT_EQ(Plain(answer.logText), "敌 对我 造成伤害 2706伤害，触发暴击");
  EXPECT_EQ(Plain(answer.reflectionLogText), "我 反伤 敌，造成 405伤害");

  // The player's 5000 against the enemy's 300 defense, a fifth of it broken: 4760. The enemy's block of 30: 3332, the
  // player's increase of 45: 4831, the enemy's reduction of 25: 3623, no critical hit, the player's final 70: 6159,
  // its holy power 3: 24636. The enemy reflects 60% of it.
  SkillCombatState combat;
  const SkillAttackResult attack = BuildPlayerAttack(NewPlayer(), {}, combat, kPlayer, kEnemy, noDraws);
  EXPECT_EQ(attack.damage, 24636);
  EXPECT_EQ(attack.reflectedDamage, 14781);
  EXPECT_EQ(Plain(attack.logText), "我 对敌 造成伤害 2.464万伤害");
  EXPECT_EQ(Plain(attack.reflectionLogText), "敌 反伤 我，造成 1.478万伤害");
}

TEST(SidesTest, ThePlayersStatsTakeEachFieldFromEachSource) {
  PlayerState state = NewPlayer();
  state.realm = {.index = 0,
                 .life = 11,
                 .holyPower = 7,
                 .physicalAttack = 12,
                 .physicalDefense = 13,
                 .magicAttack = 14,
                 .magicDefense = 15};
  state.percents = CombatPercents{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // At no star, every slot carries an eleventh of its share: 100 life twice, 100 attack thrice, 200 defense twice,
  // 200 magic attack thrice and 400 magic defense twice.
  const EquipmentConfig equipment{
      .sets = {
          {.setNumber = 20,
           .stats = {2200, 3300, 4400, 6600, 8800, CombatPercents{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}}}}};
  const std::array guard{GuardAttributeType::MagicAttack, GuardAttributeType::Life, GuardAttributeType::FinalDamage};
  state.guard.SetGuardRoll(2, guard, /*locked=*/false);

  EXPECT_EQ(BuildPlayerStats(state, equipment),
            (PlayerCombatStats{11 + 200 + 600'000, 12 + 300, 13 + 400, 14 + 600 + 200'000, 15 + 800,
                               CombatPercents{21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 12 + 31 + 100}, 7}));
}

}  // namespace
}  // namespace Halvenor
