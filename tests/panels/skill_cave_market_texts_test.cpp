/*
 * Takes the skill, cave and market windows through several player states and compares the texts
 * they show. For the skill and cave windows, each WindowState pairs an action with the texts
 * expected after it, and ExpectTexts works through the list. The states build on one another: a
 * later one relies on the data, the selection and the open dialog that earlier ones left, so they
 * can't be reordered freely. The market test sets up one state and compares a table of rows with
 * the reward slots.
 */
#include "scene/cave_window.h"
#include "scene/market_window.h"
#include "scene/skill_window.h"
#include "support/text_rows.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

class SkillWindowTexts : public WindowFixture {
 protected:
  SkillConfig config = ShippedTables().skills;
  SkillPanel& panel = BuildSkillPanel(root, random);
};

TEST_F(SkillWindowTexts, ShowsEachSkillWithItsOwnRankRateAndProgress) {
  const SkillDefinition& first = config.skills[0];
  const SkillDefinition& second = config.skills[1];
  // The expected texts are fixed while this list is built, before any action has run. They must
  // therefore be literals or come from the config, not from state that an action sets.
  const std::vector<WindowState> states{
      {"unbound",
       [this] { panel.Show(); },
       {{"SpiritButton", "书灵        释放率 0%"},
        {"SkillNameText", "未学习功法"},
        {"EffectText", "请在背包使用功法书学习"},
        {"RankText", "品阶 -"},
        {"TrainingRateText", "修炼效率 0%"},
        {"TrainingProgressText", "0/0"},
        {"SlotButton1", ""}}},
      {"two skills, the first selected",
       [&] {
         // The two skills differ in rank, rate and points, so a value shown for the wrong skill is
         // noticed. Here 42 comes back as the training rate, rank 2 as 玄阶 and the 7 points as
         // 7/800.
         state.skills.TryLearnSkill(first.id, 42, {.rank = 2, .trainingPoints = 7});
         state.skills.TryLearnSkill(second.id, 80, {.rank = 5, .trainingPoints = 1234});
         state.skills.releaseRate = 37;
         // Binding comes after the skills are learned, and the first skill is then selected
         // without a click.
         panel.Bind(state, config);
         panel.Show();
       },
       {{"SpiritButton", "书灵        释放率 37%"},
        {"SlotButton1", first.displayName},
        {"SlotButton2", second.displayName},
        {"SlotButton3", ""},
        {"SkillNameText", first.displayName},
        {"RankText", "品阶 玄阶"},
        {"TrainingRateText", "修炼效率 42%"},
        {"TrainingProgressText", "7/800"}}},
      {"the second selected",
       [this] { Click("SlotButton2"); },
       {{"SkillNameText", second.displayName},
        {"RankText", "品阶 皇阶"},
        {"TrainingRateText", "修炼效率 80%"},
        {"TrainingProgressText", "1234/5000"}}},
      {"an empty slot selected",
       [this] { Click("SlotButton3"); },
       {{"SkillNameText", "未学习功法"}, {"RankText", "品阶 -"}, {"TrainingProgressText", "0/0"}}},
      {"the book spirit before its free reroll",
       [this] { Click("SpiritButton"); },
       {{"BookSpiritDialog/Panel/TitleText", "书灵"},
        {"BookSpiritDialog/Panel/RateText", "当前释放率 37%\n洗练次数 0/1.5万"},
        {"BookSpiritDialog/Panel/CostText", "首次免费"},
        {"BookSpiritDialog/Panel/StatusText", ""}}},
      {"the book spirit after it",
       [this] {
         // The dialog is still open from the state before, so a refresh is enough. With the free
         // reroll used, the cost line changes from 首次免费 to the price and the number owned.
         state.skills.bookSpiritFreeRerollUsed = true;
         // Counts are shown in units of 万 with up to three decimals: 12345 / 10000 = 1.2345, which
         // rounds to 1.235万.
         state.skills.bookSpiritRerollCount = 12'345;
         GiveTool(state, kBookSpiritItemId, 2);
         panel.Refresh();
       },
       {{"BookSpiritDialog/Panel/RateText", "当前释放率 37%\n洗练次数 1.235万/1.5万"},
        {"BookSpiritDialog/Panel/CostText", "消耗 书灵 x1    拥有 2"}}},
      {"a perfect release rate",
       [this] {
         // At the perfect rate the cost line gives way to 已锁定, even though the player still owns
         // two of the items.
         state.skills.releaseRate = kPerfectRate;
         panel.Refresh();
       },
       {{"SpiritButton", "书灵        释放率 100%"}, {"BookSpiritDialog/Panel/CostText", "已锁定"}}},
  };
  ExpectTexts(*this, states);
}

class CaveWindowTexts : public WindowFixture {
 protected:
  CavePanel& panel = BuildCavePanel(root, random);
};

TEST_F(CaveWindowTexts, ShowsTheSpiritInTheWindowAndInItsDialog) {
  // The unbound state has to come first, because the second one binds the panel for good. The
  // pool's 25 names fill six lines of four and leave one for the seventh. StatusText needs its
  // full path, since the dialog has a text of that name too.
  const std::vector<WindowState> states{
      {"unbound",
       [this] { panel.Show(); },
       {{"SpiritRateText", "0%"},
        {"BaseRewardText", "精灵控制时间流速\n修为+1.2万\n装备材料+5万\n修炼点+10"},
        // Four names a line.
        {"MaterialPoolText",
         "随机装备材料：\n融合石、晋升晶石、增幅原石、凡尘石\n凡俗玉、田土精、古藤心、岭石髓\n林木灵、荒岩核、沉木精、"
         "荒古玉\n"
         "神石、突破灵液、共鸣神珠、荒古火源\n坚石核、草木精、灰岩髓、玄铁精\n剑心玉、流云玉、皇岩心、火灵玉\n暗魔晶"},
        {"PreviewText", "可领取 0 分钟\n修为 0\n装备材料 0\n修炼点 0 / 每本 0"},
        {"CavePanel/Panel/StatusText", ""}}},
      {"the spirit dialog with three spirits",
       [this] {
         // The rate and the items are in place before Bind, so the window and the dialog opened by
         // the click both start from them.
         state.cave.spiritRate = 42;
         GiveTool(state, kCaveSpiritItemId, 3);
         panel.Bind(state, timeClient);
         Click("SpiritButton");
       },
       {{"SpiritRateText", "42%"},
        {"CaveSpiritDialog/Panel/TitleText", "精灵"},
        {"CaveSpiritDialog/Panel/RateText", "当前精灵 42%"},
        {"CaveSpiritDialog/Panel/DescriptionText", "到达100%额外增加50倍挂机修为"},
        {"CaveSpiritDialog/Panel/CostText", "消耗 精灵 x1    拥有 3"},
        {"CaveSpiritDialog/Panel/StatusText", ""}}},
      {"a perfect spirit",
       [this] {
         // One refresh must reach the window behind as well as the open dialog: the rate changes
         // in both, and the dialog's cost and status both report the lock.
         state.cave.spiritRate = kPerfectRate;
         panel.Refresh();
       },
       {{"SpiritRateText", "100%"},
        {"CaveSpiritDialog/Panel/RateText", "当前精灵 100%"},
        {"CaveSpiritDialog/Panel/CostText", "已锁定，无法继续洗练"},
        {"CaveSpiritDialog/Panel/StatusText", "精灵已锁定"}}},
  };
  ExpectTexts(*this, states);
}

using MarketWindowTexts = WindowFixture;

TEST_F(MarketWindowTexts, ShowsEveryRewardInItsOwnSlot) {
  // Apart from the button's text, a row describes the reward itself; the button's text depends on
  // the player set up below.
  struct Row {
    std::string_view title;
    std::string_view requirement;
    std::string_view reward;
    std::string_view button;
  };
  // A player at big realm 25, who has claimed the fourth reward.
  const Row rows[] = {
      {"新人福利", "无门槛", "晶石 1亿\n修为 30万\n抽奖券 10张", "领取"},
      {"神识归元", "需要 神识归元", "修为 5000万\n抽奖券 10张", "领取"},
      {"天尊古尊", "需要 天尊古尊", "修为 2亿\n抽奖券 30张", "领取"},
      {"天帝极巅", "需要 天帝极巅", "修为 6亿\n抽奖券 60张", "已领取"},
      {"千劫渡厄", "需要 千劫渡厄", "修为 20亿\n抽奖券 90张", "领取"},
      {"逆转轮回", "需要 逆转轮回", "修为 50亿\n抽奖券 120张", "领取"},
      {"界帝域尊", "需要 界帝域尊", "修为 90亿\n抽奖券 160张", "境界不足"},
      {"不朽圆满", "需要 不朽圆满", "修为 150亿\n抽奖券 200张", "境界不足"},
      {"远古极道", "需要 远古极道", "修为 300亿\n抽奖券 300张", "境界不足"},
      {"帝君至高", "需要 帝君至高", "修为 600亿\n抽奖券 500张", "境界不足"},
      {"鸿蒙帝尊", "需要 鸿蒙帝尊", "修为 1100亿\n抽奖券 800张", "境界不足"},
      {"万界道尊", "需要 万界道尊", "修为 1800亿\n抽奖券 1300张", "境界不足"},
      {"混沌道祖", "需要 混沌道祖", "修为 3000亿\n抽奖券 1800张", "境界不足"},
      {"大道始祖", "需要 大道始祖", "修为 5000亿\n抽奖券 2000张", "境界不足"},
  };
  MarketPanel& panel = BuildMarketPanel(root);
  // 100 / 4 = 25 is enough for the sixth reward but not for the seventh, so the table covers both
  // sides of the limit.
  state.realm.index = 100;  // four steps a big realm
  // Reward ids count from 0, so 3 is the fourth row. This player's realm would allow that reward,
  // which shows that 已领取 takes precedence over 领取.
  state.market.MarkMarketRewardClaimed(3);
  panel.Bind(state);
  panel.Show();
  // The position of a row is its slot number, so the 14 rows must stay in slot order, from
  // RewardSlot_0 to RewardSlot_13.
  for (int id = 0; const Row& row : rows) {
    const std::string slot = Concat("RewardSlot_", id++, '/');
    EXPECT_EQ(TextAt(slot + "TitleText"), row.title) << slot;
    EXPECT_EQ(TextAt(slot + "RequirementText"), row.requirement) << slot;
    EXPECT_EQ(TextAt(slot + "RewardText"), row.reward) << slot;
    EXPECT_EQ(TextAt(slot + "ClaimButton"), row.button) << slot;
    // Only a reward that can be claimed now has a live button; both 已领取 and 境界不足 must disable it.
    EXPECT_EQ(IsInteractable(slot + "ClaimButton"), row.button == "领取") << slot;
  }
}

}  // namespace
}  // namespace Halvenor
