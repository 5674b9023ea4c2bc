/*
 * Plays through selecting, destroying and rerolling in the skill window, then reads texts, slot
 * colours and the skillChanged messages collected in results. Rerolling and destroying share one
 * throttle, so the tests use Click where a quick second action must be refused and ClickLater
 * where it must get through. Open binds before it shows, so each opening starts from the current
 * state and config.
 */
#include "scene/skill_window.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SkillWindow : public WindowFixture {
 protected:
  void Open() {
    panel.Bind(state, config);
    panel.Show();
  }

  Color SlotColor(std::string_view slot) { return Get<Image>(slot).Style().color; }

  SkillConfig config = ShippedTables().skills;
  SkillPanel& panel = BuildSkillPanel(root, random);
  Subscription listener = Record(panel.skillChanged);
};

TEST_F(SkillWindow, DestroysTheSelectedSkillAndReopensOnTheFirst) {
  const SkillDefinition& first = config.skills[0];
  const SkillDefinition& second = config.skills[1];
  state.skills.TryLearnSkill(kBuiltInSkills[0].id, 10);
  state.skills.TryLearnSkill(kBuiltInSkills[1].id, 42, {.trainingPoints = 7});
  Open();
  Click("SlotButton2");
  EXPECT_EQ(SlotColor("SlotButton2"), (Color{0.72F, 1, 0.72F, 1}));
  EXPECT_EQ(SlotColor("SlotButton1"), kWhite);
  EXPECT_EQ(TextAt("SkillNameText"), second.displayName);
  EXPECT_EQ(TextAt("TrainingRateText"), "修炼效率 42%");
  // The skill was learned without a rank, so the test leaves the total after the slash open.
  EXPECT_THAT(TextAt("TrainingProgressText"), StartsWith("7/"));
  EXPECT_NE(TextAt("EffectText"), "");

  // The selection stays on the emptied slot instead of jumping to another skill. The later click
  // therefore finds nothing to destroy and reports 请选择功法.
  Click("DestroyButton");
  EXPECT_EQ(TextAt("SlotButton2"), "");
  EXPECT_EQ(TextAt("SkillNameText"), "未学习功法");
  ClickLater("DestroyButton");
  EXPECT_THAT(results, ElementsAre("已销毁 " + second.displayName, "请选择功法"));

  Click("SkillPanel/Panel/CloseButton");
  // Opening again is what moves the selection back to the first skill.
  Open();
  EXPECT_EQ(TextAt("SkillNameText"), first.displayName);
}

TEST_F(SkillWindow, TheFirstRerollIsFreeAndSharesItsThrottleWithDestroying) {
  Open();
  Click("SpiritButton");
  EXPECT_EQ(TextAt("CostText"), "首次免费");
  Click("RerollButton");
  // The rolled rate is random, so the expected text is built from the state. The same text is also
  // the message in results.
  const std::string rate = Concat("释放率 ", state.skills.releaseRate, '%');
  EXPECT_EQ(TextAt("RateText"), Concat("当前", rate, "\n洗练次数 1/1.5万"));
  EXPECT_EQ(TextAt("SpiritButton"), "书灵        " + rate);
  EXPECT_EQ(TextAt("CostText"), "消耗 书灵 x1    拥有 0");
  // This click comes too soon after the free reroll. The refusal goes to the dialog's status and
  // not to results, which later hold just two messages.
  Click("RerollButton");
  EXPECT_EQ(TextAt("BookSpiritDialog/Panel/StatusText"), "操作太快，请稍后");
  TapOutside();
  // The reroll started the throttle, yet it refuses destroying too.
  Click("DestroyButton");
  EXPECT_TRUE(Shows("操作太快，请稍后"));
  Click("SlotButton3");
  Click("SpiritButton");
  EXPECT_FALSE(Shows("操作太快，请稍后"));
  // Past the throttle, the reroll fails for a different reason: the free one is spent and the
  // player owns none of the items.
  ClickLater("RerollButton");
  EXPECT_THAT(results, ElementsAre(rate, "书灵不足"));

  state.skills.releaseRate = kPerfectRate;
  panel.Refresh();
  EXPECT_EQ(TextAt("CostText"), "已锁定");
  EXPECT_FALSE(IsInteractable("RerollButton"));
}

TEST_F(SkillWindow, WorksUnboundWithAnEmptyTableAndWithoutParts) {
  panel.Show();
  EXPECT_EQ(TextAt("EffectText"), "请在背包使用功法书学习");
  Click("DestroyButton");
  EXPECT_THAT(results, ElementsAre("数据异常"));

  // With an empty table the name still comes from the built-in skills, while the effect text is
  // left empty.
  config = {};
  state.skills.TryLearnSkill(kBuiltInSkills[0].id, 10);
  Open();
  EXPECT_EQ(TextAt("SlotButton1"), SkillRuleService::GetBuiltInSkillDisplayName(kBuiltInSkills[0].id));
  EXPECT_EQ(TextAt("EffectText"), "");

  auto& bare = root.AddChild("Bare").Add<SkillPanel>(SkillPanel::Parts{}, random);
  bare.Bind(state, config);
  bare.Show();
}

TEST_F(SkillWindow, NoLabelIsClipped) {
  for (const bool late : {false, true}) {
    state = late ? LatePlayer() : NewPlayer();
    Open();
    ExpectNothingClipped(late ? "skill_late" : "skill_new");
    Click("SpiritButton");
    ExpectNothingClipped(late ? "skill_spirit_late" : "skill_spirit_new");
  }
  for (const BuiltInSkill& skill : kBuiltInSkills) {
    // Clearing the skills first puts each one alone into the first slot, where opening the window
    // selects it.
    state.skills = {};
    state.skills.TryLearnSkill(skill.id, kPerfectRate, {.rank = 7});
    Open();
    EXPECT_THAT(ClippedLabels(), IsEmpty()) << skill.id;
  }
}

}  // namespace
}  // namespace Halvenor
