/*
 * Pins the exact texts and positions of the lottery window: the detail of each kind of prize, the
 * labels in each state, the grid of prize cards and the rows of the exchange. Tests feed the panel
 * a pool through SetPrizeGroups or set the player's counters, then find cards and rows by names
 * built from the item ids. Positions are compared relative to the enclosing list or dialog, so
 * moving the whole window doesn't break them.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "scene/lottery_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/text_rows.h"

namespace Halvenor {
namespace {

class LotteryTexts : public UiFixture {
 protected:
  // Takes the skill table as an argument so that a test can open the window with an empty one. The
  // other tests use the shipped table.
  void Open(const SkillConfig& skills = ShippedTables().skills) {
    panel.Bind(state, skills);
    panel.Show();
  }

  PlayerState state = NewPlayer();
  LotteryPanel& panel = BuildLotteryPanel(root);
};

TEST_F(LotteryTexts, TellsWhatEachPrizeIsFor) {
  struct Row {
    LotteryPrizeEntry prize;
    std::string_view name;
    std::string_view type;
    // Everything that follows 说明： in the detail, to the last character, as the whole body is
    // compared for equality.
    std::string_view usage;
  };
  // Leaves the category at its default, which the detail shows as 道具. The quantity of 1 is what
  // the expected body below counts on.
  const auto tool = [](std::string_view itemId) {
    return LotteryPrizeEntry{.itemId = std::string(itemId), .quantity = 1};
  };
  // An item id may appear here just once, because cards are looked up by id. The last two rows set
  // another category: they show 材料 and 药草 as their type and share one general description.
  const Row rows[] = {
      {tool("tool:ExtremeRealmToken"), "极限者", "道具",
       "使用后清空境界修为，返还已消耗修为，解锁极境界。每个极境界增加圣力，可以跨越2个大境界战斗，不受境界压制。"},
      {tool("tool:BreakLimitRealmToken"), "破限者", "道具",
       "使用后清空境界修为，返还已消耗修为，解锁破境界。每个破境界增加圣力，可以跨越5个大境界战斗，不受境界压制。"},
      {tool("tool:BookSpirit"), "书灵", "道具", "用于功法界面洗释放率，首次免费后每次消耗 1 个。"},
      {tool("tool:BookSpirit100Percent"), "书灵100%", "道具",
       "使用后将书灵释放率提升至100%，到达100%后将自动锁定。\n书灵100%时，群攻功法的群杀数量×10。"},
      {tool("tool:EquipmentSoul"), "器魂", "道具", "洗装备契合度消耗的材料。"},
      {tool("tool:CaveSpirit"), "精灵", "道具", "用于刷新洞府精灵百分比。"},
      {tool("tool:EquipmentSoul100Percent"), "器魂100%", "道具",
       "使用后将装备契合度提升至100%，到达100%后将自动锁定。"},
      {tool("tool:CaveSpirit100Percent"), "精灵100%", "道具", "使用后将洞府精灵提升至100%，到达100%后将自动锁定。"},
      {tool("tool:FairyPetStage6Token"), "太古妖皇仙宠", "道具",
       "使用后仙宠直接变为六阶太古妖皇 0/100。\n已拥有六阶或更高阶仙宠时无法使用，不会降级现有仙宠。"},
      {tool("tool:FairyPetStage7Token"), "仙兽之主仙宠", "道具",
       "使用后仙宠直接变为七阶仙兽之主 0/100。\n已拥有七阶仙宠时无法使用，不会改变现有仙宠。"},
      {tool("tool:GuardQuality9Token"), "九品-鸿蒙", "道具",
       "使用后将护卫设为九品·鸿蒙满词条，保留当前护卫等级，并自动锁定。"},
      {tool("tool:LotteryTicket"), "抽奖券", "道具", "可在背包中使用的道具。"},
      // A package and a card are told without their first line, the name that the title already shows.
      {tool("tool:LotteryCrystalPackage"), "晶石包", "道具", "使用后获得 5000万 晶石。"},
      {tool("tool:LotteryUpgradePackage"), "荒古升星包", "道具", "使用后在所有升星材料中获得总计 2万 个材料。"},
      {tool("tool:LotteryAncientPackage"), "荒古包", "道具", "使用后在所有升星材料中获得总计 2万 个材料。"},
      {tool("tool:LotteryAdvancePackage"), "荒古进升包", "道具", "使用后在所有进升材料中获得总计 5000 个材料。"},
      {tool("tool:LotteryLowPrimordialUpgradePackage"), "低级升星包·远古", "道具",
       "使用后在九种远古升星材料中随机获得总计 500万 个材料。"},
      {tool("tool:LotteryMediumPrimordialUpgradePackage"), "中级升星包·远古", "道具",
       "使用后在九种远古升星材料中随机获得总计 1000万 个材料。"},
      {tool("tool:LotteryHighPrimordialUpgradePackage"), "高级升星包·远古", "道具",
       "使用后在九种远古升星材料中随机获得总计 5000万 个材料。"},
      {tool("tool:LotteryLowCultivationPackage"), "低级修为包", "道具", "使用后获得 500万 修为。"},
      {tool("tool:LotteryMediumCultivationPackage"), "中级修为包", "道具", "使用后获得 2000万 修为。"},
      {tool("tool:LotteryHighCultivationPackage"), "高级修为包", "道具", "使用后获得 5500万 修为。"},
      {tool("tool:LotteryMassiveCultivationPackage"), "海量修为包", "道具", "使用后获得 1亿 修为。"},
      {tool("tool:CultivationBoost10xCard"), "10倍修为卡", "道具", "在修炼圣墟中获得修为数量翻10倍。"},
      {tool("tool:CultivationBoost30xCard"), "30倍修为卡", "道具", "在修炼圣墟中获得修为数量翻30倍。"},
      {tool("tool:CultivationBoost50xCard"), "50倍修为卡", "道具", "在修炼圣墟中获得修为数量翻50倍。"},
      {tool("tool:CultivationBoost100xCard"), "100倍修为卡", "道具", "在修炼圣墟中获得修为数量翻100倍。"},
      // Without the skill table, and without a rate.
      {tool("tool:SkillBook:HunDunZhan"), "混沌斩", "道具",
       "使用后学习该功法。\n修炼效率：使用时随机\n效果：使用后学习该功法。\n\n"
       "抽奖提示：稀有/超稀有功法会优先抽未学习且背包中没有的功法；同品质全部拥有后才会重复。"},
      {{.category = InventoryCategory::Material, .itemId = "material:FusionStone", .quantity = 1},
       "融合石",
       "材料",
       "奖励道具。"},
      {{.category = InventoryCategory::Herb, .itemId = "灵芝", .quantity = 1}, "灵芝", "药草", "奖励道具。"},
  };
  std::vector<LotteryPrizeEntry> prizes;
  for (const Row& row : rows) prizes.push_back(row.prize);
  // With an empty table the book in the list can't describe its skill, so its effect line falls
  // back to the general sentence about learning it.
  const SkillConfig noSkills;
  Open(noSkills);
  // One group holds all the prizes, so each card can be clicked without changing the pool in
  // between.
  panel.SetPrizeGroups(std::vector{LotteryPrizeGroup{.title = "全部", .entries = prizes}});
  for (const Row& row : rows) {
    Click(Concat("PrizeCard_", row.prize.itemId));
    // The path starts at the dialog because the exchange dialog has a Panel/TitleText too.
    EXPECT_EQ(TextAt("PrizeDetailDialog/Panel/TitleText"), row.name) << row.prize.itemId;
    // No 概率 line is expected between quantity and description, since these prizes carry no
    // displayed probability.
    EXPECT_EQ(TextAt("BodyText"), Concat("名称：", row.name, "\n类型：", row.type, "\n数量：1\n\n说明：", row.usage))
        << row.prize.itemId;
    // Closes the detail before the next card is clicked.
    TapOutside();
  }
}

TEST_F(LotteryTexts, SaysWhatTheWindowAndItsDialogsShow) {
  // The states run on one window, and only the first opens it. The detail dialog's title is read
  // here before a prize is chosen, so it is still 物品详情; a click on a card would replace it with
  // the prize's name.
  const std::vector<WindowState> states{
      {"opened",
       [this] { Open(); },
       {{"PrizePoolText", "奖池物品"},
        {"LotteryTicketCountText", "抽奖券：0  积分：0"},
        {"LotteryExchangeButton", "兑换"},
        {"PendingRewardText", "暂无中奖物品"},
        {"PrizeDetailDialog/Panel/TitleText", "物品详情"},
        {"PrizeDetailDialog/Panel/CloseButton", "关闭"}}},
      {"a pool with tagged prizes",
       [this] {
         // Covers both shapes of a card. The pet token has a tag line and a probability, while the
         // stone has neither, so its card goes straight from name to quantity. 12000 is shortened
         // to 1.2万.
         panel.SetPrizeGroups(std::vector{LotteryPrizeGroup{
             .title = "限定",
             .entries = {
                 {.itemId = "tool:FairyPetStage7Token", .quantity = 3, .displayProbability = "0.5%"},
                 {.category = InventoryCategory::Material, .itemId = "material:FusionStone", .quantity = 12'000}}}});
       },
       {{"GroupTitle_限定", "限定"},
        {"PrizeCard_tool:FairyPetStage7Token", "仙兽之主仙宠\n仙宠直升\nx3  0.5%"},
        {"PrizeCard_material:FusionStone", "融合石\nx1.2万"}}},
      {"the exchange",
       [this] {
         // 12345 is 1.2345万 and shows as 1.235万, rounded to three decimals, while 67890 fits
         // exactly as 6.789万. Nothing refreshes the panel here, so the click on the exchange
         // button must also bring the window's own counter up to date.
         GiveTool(state, kLotteryTicketItemId, 12'345);
         state.lottery.SetCounters({.lotteryExchangePoints = 67'890});
         Click("LotteryExchangeButton");
       },
       {{"LotteryTicketCountText", "抽奖券：1.235万  积分：6.789万"},
        {"LotteryExchangeDialog/Panel/TitleText", "积分兑换"},
        {"ExchangePointsText", "当前积分：6.789万"},
        {"ExchangeHintText", "兑换获得的道具会进入背包，积分从新版本成功抽奖开始累计。"},
        {"ExchangeCloseButton", "关闭"}}},
  };
  ExpectTexts(*this, states);
}

// Cards are 200 wide with 14 between them, so the columns start at 0, 214, 428 and 642. Rows are
// 76 high with 12 between them, and the first row starts 48 below the top of its group.
TEST_F(LotteryTexts, LaysOutEachGroupInRowsOfFourCards) {
  const auto group = [](std::string_view title, std::span<const std::string_view> ids) {
    LotteryPrizeGroup built{.title = std::string(title)};
    for (std::string_view id : ids) built.entries.push_back({.itemId = std::string(id), .quantity = 1});
    return built;
  };
  // Five cards wrap one onto a second row, one card leaves a row mostly empty, and nine fill two
  // rows and start a third. The first group's second row starts at 48 + 76 + 12 = 136, so the next
  // group starts at 136 + 76 + 28 = 240.
  constexpr std::string_view kFive[] = {kBookSpiritItemId, kEquipmentSoulItemId, kCaveSpiritItemId,
                                        kLotteryTicketItemId, kCrystalPackageItemId};
  constexpr std::string_view kOne[] = {kAncientPackageItemId};
  constexpr std::string_view kNine[] = {
      kCultivationBoost10xCardItemId,  kCultivationBoost30xCardItemId,   kCultivationBoost50xCardItemId,
      kCultivationBoost100xCardItemId, kLowCultivationPackageItemId,     kMediumCultivationPackageItemId,
      kHighCultivationPackageItemId,   kMassiveCultivationPackageItemId, kUpgradePackageItemId};
  Open();
  panel.SetPrizeGroups(std::vector{group("甲", kFive), group("乙", kOne), group("丙", kNine)});
  // The group titles are direct children of the scrolled content, so the parent of any title gives
  // the area that the cards are laid out in.
  const SceneObject& content = *driver.Find("GroupTitle_甲").Parent();
  const Rect origin = content.Bounds();
  // Turns screen bounds into offsets from the content's corner and leaves the size as it is.
  const auto at = [&](std::string_view path) {
    const Rect bounds = BoundsOf(path);
    return Rect{bounds.x - origin.x, bounds.y - origin.y, bounds.width, bounds.height};
  };
  struct Row {
    std::string_view path;
    Rect bounds;
  };
  // Picks the cards where a mistake would show: the whole first group, then in the long group the
  // first and last card of the full rows and the single card of the third.
  const Row rows[] = {
      {"GroupTitle_甲", {0, 0, 844, 40}},
      {"PrizeCard_tool:BookSpirit", {0, 48, 200, 76}},
      {"PrizeCard_tool:EquipmentSoul", {214, 48, 200, 76}},
      {"PrizeCard_tool:CaveSpirit", {428, 48, 200, 76}},
      {"PrizeCard_tool:LotteryTicket", {642, 48, 200, 76}},
      {"PrizeCard_tool:LotteryCrystalPackage", {0, 136, 200, 76}},
      {"GroupTitle_乙", {0, 240, 844, 40}},
      {"PrizeCard_tool:LotteryAncientPackage", {0, 288, 200, 76}},
      {"GroupTitle_丙", {0, 392, 844, 40}},
      {"PrizeCard_tool:CultivationBoost10xCard", {0, 440, 200, 76}},
      {"PrizeCard_tool:CultivationBoost100xCard", {642, 440, 200, 76}},
      {"PrizeCard_tool:LotteryLowCultivationPackage", {0, 528, 200, 76}},
      {"PrizeCard_tool:LotteryMassiveCultivationPackage", {642, 528, 200, 76}},
      {"PrizeCard_tool:LotteryUpgradePackage", {0, 616, 200, 76}},
  };
  for (const Row& row : rows) EXPECT_EQ(at(row.path), row.bounds) << row.path;
  // The last group ends 28 below its last row, and the list 18 below that.
  EXPECT_EQ(origin.height, 392 + 48 + 3 * 76 + 2 * 12 + 28 + 18);
}

TEST_F(LotteryTexts, TheExchangeListsEveryEntryInItsOwnRow) {
  struct Row {
    std::string_view itemId;
    std::string_view name;
    std::string_view cost;
    // Whether the exchange button can be pressed. Points equal to the price are enough, as the
    // quality 8 token at 8000 shows. The stage 6 token has the same price but is closed because
    // the pet is already at that stage; the other closed rows cost more than 8000.
    bool open;
  };
  // 8000 points and a pet at stage 6.
  const Row rows[] = {
      {"tool:BreakLimitRealmToken", "破限者", "需要积分：1.3万", false},
      {"tool:ExtremeRealmToken", "极限者", "需要积分：7000", true},
      {"tool:BookSpirit100Percent", "书灵100%", "需要积分：5000", true},
      {"tool:EquipmentSoul100Percent", "器魂100%", "需要积分：5000", true},
      {"tool:CaveSpirit100Percent", "精灵100%", "需要积分：5000", true},
      {"tool:FairyPetStage6Token", "太古妖皇仙宠", "需要积分：8000", false},
      {"tool:FairyPetStage7Token", "仙兽之主仙宠", "需要积分：1.3万", false},
      {"tool:LotteryHighPrimordialUpgradePackage", "高级升星包·远古 x2", "需要积分：50", true},
      {"tool:GuardQuality7Token", "七品-凌霄", "需要积分：3000", true},
      {"tool:GuardQuality8Token", "八品-苍冥", "需要积分：8000", true},
      {"tool:GuardQuality9Token", "九品-鸿蒙", "需要积分：1万", false},
  };
  // Both values are set before the window opens, so the dialog's rows are built from them.
  state.fairyPet.stage = 6;
  state.lottery.SetCounters({.lotteryExchangePoints = 8'000});
  Open();
  Click("LotteryExchangeButton");
  // Rows are measured from the dialog's panel. They are 52 high and start 58 apart, which leaves 6
  // between them: the first starts at 144, the second at 202 and the eleventh at 724.
  const Rect dialog = BoundsOf("LotteryExchangeDialog/Panel");
  // The index advances inside the comparison of the bounds. GoogleTest evaluates each argument
  // once, so it moves on by one per row; anything added after that comparison would see the next
  // row's index.
  for (int i = 0; const Row& row : rows) {
    const std::string path = Concat("ExchangeRow_", row.itemId);
    const Rect bounds = BoundsOf(path);
    EXPECT_EQ((Rect{bounds.x - dialog.x, bounds.y - dialog.y, bounds.width, bounds.height}),
              (Rect{40, 144 + 58.0F * static_cast<float>(i++), 840, 52}))
        << path;
    // Label paths start with the row's name, because NameText, CostText and ExchangeButton repeat
    // in each row.
    EXPECT_EQ(TextAt(path + "/NameText"), row.name) << path;
    EXPECT_EQ(TextAt(path + "/CostText"), row.cost) << path;
    EXPECT_EQ(TextAt(path + "/ExchangeButton"), "兑换") << path;
    EXPECT_EQ(IsInteractable(path + "/ExchangeButton"), row.open) << path;
  }
}

}  // namespace
}  // namespace Halvenor
