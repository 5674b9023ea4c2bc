/*
 * Checks learning, destroying and rerolling skills, mostly through the message each action
 * returns. The actions change the PlayerState they are given, so the steps inside a test build on
 * one another and cannot be reordered. Scripted numbers take the place of random draws, in the
 * order the service asks for them.
 */
#include "combat/skill_action_service.h"

#include <gtest/gtest.h>

#include "catalog/tool_ids.h"
#include "support/sample_players.h"
#include "support/scripted_random.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

using namespace SkillActionService;

// The trailing 100 is the training rate this book carries. A book id without that part gets its
// rate from the random source.
constexpr std::string_view kBook = "tool:SkillBook:XingHePo:100";

TEST(SkillActionTest, ABookIsLearnedAtItsRateOrARolledOne) {
  PlayerState state = NewPlayer();
  const SkillConfig& config = ShippedTables().skills;
  GiveTool(state, kBook);
  GiveTool(state, "tool:SkillBook:SuiMuJin");
  ScriptedRandom random{0, 7};
  EXPECT_EQ(TryLearnSkillBook(state, config, kBook, random).message, "学习 星河破成功");
  EXPECT_TRUE(TryLearnSkillBook(state, config, "tool:SkillBook:SuiMuJin", random).stateChanged);
  EXPECT_EQ(state.skills.Slots()[0].trainingRate, 100);
  EXPECT_EQ(state.skills.Slots()[1].trainingRate, 7);
  EXPECT_EQ(state.inventory, Inventory());

  // The name is found even with an empty skill table. Destroying does not move the other skill up:
  // slot 0 stays empty, so the next attempt is refused just like slot 10, which lies past the ten
  // slots.
  EXPECT_EQ(TryDestroySkill(state, 0, {}).message, "已销毁 星河破");
  EXPECT_EQ(TryDestroySkill(state, 0, config).message, "请选择功法");
  EXPECT_EQ(TryDestroySkill(state, 10, config).message, "请选择功法");
}

TEST(SkillActionTest, LearningIsRefusedInOrder) {
  PlayerState state = NewPlayer();
  const SkillConfig& config = ShippedTables().skills;
  const auto refusal = [&](const SkillConfig& table, std::string_view itemId) {
    ScriptedRandom noDraws;
    const PlayerState before = state;
    const SkillActionResult result = TryLearnSkillBook(state, table, itemId, noDraws);
    EXPECT_TRUE(!result.succeeded && !result.stateChanged && state == before);
    return result.message;
  };
  EXPECT_EQ(refusal({}, "tool:Nothing"), "功法配置缺失");
  EXPECT_EQ(refusal(config, "tool:SkillBook:XingHePo:101"), "该道具暂不能使用");
  EXPECT_EQ(refusal({.skills = {{.id = "SuiMuJin"}}}, kBook), "功法配置缺失");
  EXPECT_EQ(refusal(config, kBook), "功法书不足");
  GiveTool(state, kBook);
  // These ten fill the slots. SuiMuJin is among them and its book is not held, so the duplicate
  // must be reported ahead of both the missing book and the full slots.
  for (const BuiltInSkill& skill : kMapDropSkills.first(10)) state.skills.TryLearnSkill(skill.id, 1);
  EXPECT_EQ(refusal(config, "tool:SkillBook:SuiMuJin:5"), "已学习同名功法，请先销毁");
  EXPECT_EQ(refusal(config, kBook), "功法已满，请先销毁");
}

TEST(SkillActionTest, TheBookSpiritIsFreeOnceAndPerfectAtTheFifteenThousandthRoll) {
  PlayerState state = NewPlayer();
  ScriptedRandom random{0, 12};
  // The free roll becomes number 14,999 and the first paid one 15,000. The refusal between them
  // must not count as a roll.
  state.skills.bookSpiritRerollCount = 14'998;
  EXPECT_EQ(TryRerollBookSpirit(state, random).message, "释放率 12%");
  EXPECT_EQ(TryRerollBookSpirit(state, random).message, "书灵不足");
  GiveTool(state, kBookSpiritItemId, 2);
  EXPECT_EQ(TryRerollBookSpirit(state, random).message, "释放率 100%");
  EXPECT_EQ(TryRerollBookSpirit(state, random).message, "书灵已锁定");
  EXPECT_EQ(CountTool(state, kBookSpiritItemId), 1);
}

TEST(SkillActionTest, ThePerfectBookSpiritIsUsedOnlyWhenItHelps) {
  PlayerState state = NewPlayer();
  EXPECT_EQ(TryUsePerfectBookSpiritItem(state).message, "书灵100%不足");
  GiveTool(state, kBookSpirit100PercentItemId, 2);
  EXPECT_EQ(TryUsePerfectBookSpiritItem(state).message, "释放率 100%");
  EXPECT_EQ(TryUsePerfectBookSpiritItem(state).message, "书灵已锁定");
  // The refused second use keeps its item, and the free reroll is still unspent.
  EXPECT_EQ(CountTool(state, kBookSpirit100PercentItemId), 1);
  EXPECT_FALSE(state.skills.bookSpiritFreeRerollUsed);
}

}  // namespace
}  // namespace Halvenor
