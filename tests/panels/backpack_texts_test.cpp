/*
 * Checks the wording, order and layout of the backpack panel: item descriptions, the texts of tabs
 * and dialogs, the sorting of tools, and the positions of buttons and dialog rows. The fixture
 * collects status, auto-sell and use signals in one list and does not listen for sales or
 * replacements. Items go into state before the tab that lists them is opened, or the panel is
 * refreshed afterwards. The test of tabs and dialogs is one continuous session, where a step
 * starts from the screen and bag that the previous one left.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "scene/backpack_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/text_rows.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class BackpackTexts : public UiFixture {
 protected:
  BackpackTexts() {
    listeners_ += panel.statusRequested.Subscribe([this](const std::string& text) { events.push_back(text); });
    listeners_ +=
        panel.skillBookAutoSellSettingsChanged.Subscribe([this](const std::string& text) { events.push_back(text); });
    listeners_ += panel.useRequested.Subscribe([this](const InventorySlotView& slot, std::int64_t count) {
      // The space keeps the count apart from the name, which can itself hold digits: use 10倍修为卡 3.
      events.push_back(Concat("use ", slot.displayName, ' ', count));
    });
  }

  void Open(const SkillConfig& skills = ShippedTables().skills) {
    panel.Bind(state, skills);
    panel.Show();
  }

  void Press(std::string_view button) { Click(Concat("BackpackPanel/Panel/", button)); }

  /// The ids of the cells of the open tab, in the order they are shown.
  std::vector<std::string> Cells(std::string_view anyCell) {
    // The argument has to name a cell of the open tab, as it serves to reach the parent that holds
    // the cells. Inactive children are left out, and the five characters of Item_ are cut off, so
    // Item_tool:BookSpirit gives tool:BookSpirit.
    std::vector<std::string> ids;
    for (const auto& cell : driver.Find(anyCell).Parent()->Children()) {
      if (cell->IsActive() && cell->Name().starts_with("Item_")) ids.push_back(cell->Name().substr(5));
    }
    return ids;
  }

  PlayerState state = NewPlayer();
  BackpackPanel& panel = BuildBackpackPanel(root);
  std::vector<std::string> events;

 private:
  Subscriptions listeners_;
};

TEST_F(BackpackTexts, DescribesEveryKindOfItem) {
  // One itemId serves as the key in the bag, as the name of the cell and as the label of a
  // failure. The description is the whole text, with the item's name as its first line.
  struct Row {
    InventoryCategory category;
    std::string_view itemId;
    std::string_view description;
  };
  const Row rows[] = {
      {InventoryCategory::Tool, "tool:ExtremeRealmToken",
       "极限者\n使用后清空境界修为，返还已消耗修为，解锁极境界。每个极境界增加圣力，可以跨越2个大境界战斗，"
       "不受境界压制。"},
      {InventoryCategory::Tool, "tool:BreakLimitRealmToken",
       "破限者\n使用后清空境界修为，返还已消耗修为，解锁破境界。每个破境界增加圣力，可以跨越5个大境界战斗，"
       "不受境界压制。"},
      {InventoryCategory::Tool, "tool:BookSpirit", "书灵\n用于功法界面洗释放率，首次免费后每次消耗 1 个。"},
      {InventoryCategory::Tool, "tool:BookSpirit100Percent",
       "书灵100%\n使用后将书灵释放率提升至100%，到达100%后将自动锁定。"},
      {InventoryCategory::Tool, "tool:EquipmentSoul", "器魂\n洗装备契合度消耗的材料。"},
      {InventoryCategory::Tool, "tool:CaveSpirit", "精灵\n用于刷新洞府精灵百分比。"},
      {InventoryCategory::Tool, "tool:EquipmentSoul100Percent",
       "器魂100%\n使用后将装备契合度提升至100%，到达100%后将自动锁定。"},
      {InventoryCategory::Tool, "tool:CaveSpirit100Percent",
       "精灵100%\n使用后将洞府精灵提升至100%，到达100%后将自动锁定。"},
      {InventoryCategory::Tool, "tool:FairyPetStage6Token",
       "太古妖皇仙宠\n使用后仙宠直接变为六阶太古妖皇 0/100，已拥有不低于六阶的仙宠时无法使用。"},
      {InventoryCategory::Tool, "tool:FairyPetStage7Token",
       "仙兽之主仙宠\n使用后仙宠直接变为七阶仙兽之主 0/100，已拥有不低于七阶的仙宠时无法使用。"},
      {InventoryCategory::Tool, "tool:LotteryTicket", "抽奖券\n在抽奖界面消耗的道具。"},
      {InventoryCategory::Tool, "tool:GuardQuality8Token", "八品-苍冥\n道具，可在背包使用。"},
      {InventoryCategory::Tool, "tool:LotteryCrystalPackage", "晶石包\n使用后获得 5000万 晶石。"},
      {InventoryCategory::Tool, "tool:LotteryUpgradePackage",
       "荒古升星包\n使用后在所有升星材料中获得总计 2万 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryAncientPackage", "荒古包\n使用后在所有升星材料中获得总计 2万 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryAdvancePackage",
       "荒古进升包\n使用后在所有进升材料中获得总计 5000 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryLowPrimordialUpgradePackage",
       "低级升星包·远古\n使用后在九种远古升星材料中随机获得总计 500万 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryMediumPrimordialUpgradePackage",
       "中级升星包·远古\n使用后在九种远古升星材料中随机获得总计 1000万 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryHighPrimordialUpgradePackage",
       "高级升星包·远古\n使用后在九种远古升星材料中随机获得总计 5000万 个材料。"},
      {InventoryCategory::Tool, "tool:LotteryLowCultivationPackage", "低级修为包\n使用后获得 500万 修为。"},
      {InventoryCategory::Tool, "tool:LotteryMediumCultivationPackage", "中级修为包\n使用后获得 2000万 修为。"},
      {InventoryCategory::Tool, "tool:LotteryHighCultivationPackage", "高级修为包\n使用后获得 5500万 修为。"},
      {InventoryCategory::Tool, "tool:LotteryMassiveCultivationPackage", "海量修为包\n使用后获得 1亿 修为。"},
      {InventoryCategory::Tool, "tool:CultivationBoost10xCard", "10倍修为卡\n在修炼圣墟中获得修为数量翻10倍。"},
      {InventoryCategory::Tool, "tool:CultivationBoost30xCard", "30倍修为卡\n在修炼圣墟中获得修为数量翻30倍。"},
      {InventoryCategory::Tool, "tool:CultivationBoost50xCard", "50倍修为卡\n在修炼圣墟中获得修为数量翻50倍。"},
      {InventoryCategory::Tool, "tool:CultivationBoost100xCard", "100倍修为卡\n在修炼圣墟中获得修为数量翻100倍。"},
      // Without the skill table the book has only its built-in name and a plain effect.
      {InventoryCategory::Tool, "tool:SkillBook:XingHePo:7", "星河破\n使用后学习该功法\n修炼效率 7%\n效果：造成伤害"},
      {InventoryCategory::Tool, "tool:SkillBook:HunDunZhan",
       "混沌斩\n使用后学习该功法\n修炼效率 使用时随机\n效果：造成伤害"},
      {InventoryCategory::Material, "material:FusionStone", "融合石\n装备材料，用于装备升星或进升。"},
      {InventoryCategory::Material, "material:drop:EssenceSoul", "精魄\n材料，后续玩法使用。"},
      {InventoryCategory::Herb, "灵芝", "灵芝\n药草，后续炼丹玩法使用。"},
  };
  // ASSERT ends the test at the first item the bag refuses, since its cell could not be clicked
  // later.
  for (const Row& row : rows) ASSERT_TRUE(state.inventory.TryAddInventoryItem(row.category, row.itemId, 1));
  const SkillConfig noSkills;
  Open(noSkills);
  // Indexed by the value of InventoryCategory, so the order must stay Tool 0, Material 1, Herb 2.
  constexpr std::string_view kTabs[] = {"ToolTabButton", "MaterialTabButton", "HerbTabButton"};
  for (const Row& row : rows) {
    Press(kTabs[static_cast<int>(row.category)]);
    Click(Concat("Item_", row.itemId));
    EXPECT_EQ(TextAt("DescriptionText"), row.description) << row.itemId;
  }
}

TEST_F(BackpackTexts, SaysWhatEachTabAndDialogIsFor) {
  const auto setQuantity = [this](std::string_view dialog, std::string_view quantity) {
    Fill(Concat(dialog, "/Panel/QuantityInput"), quantity);
    driver.Press(EditKey::Enter);
  };
  // The toggle flips on a click, so it is pressed only when the setting has to change. A threshold
  // of 40 spares the book of 50%, which is why the last step finds nothing to sell.
  const auto saveAutoSell = [this](bool switchOn) {
    Press("SkillBookBatchSellButton");
    if (switchOn) Click("AutoSellToggle");
    Fill("ThresholdInput", "40");
    Click("SkillBookBatchSellDialog/Panel/ConfirmButton");
  };
  // The order of the steps matters, because the bag and the open dialog carry over from one to the
  // next. The first step opens the panel for the whole session, and later ones begin with a tap
  // outside where a dialog has to be dismissed.
  const std::vector<WindowState> states{
      {"empty herbs",
       [this] {
         Open();
         Press("HerbTabButton");
       },
       {{"ToolTabButton", "道具"},
        {"MaterialTabButton", "材料"},
        {"HerbTabButton", "药草"},
        {"EmptyText", "暂无药草"}}},
      {"empty tools", [this] { Press("ToolTabButton"); }, {{"EmptyText", "暂无道具"}}},
      {"selling 3 of 10",
       [&] {
         state.inventory.TryAddMaterial(EquipmentMaterialType::FusionStone, 10);
         // Pressing the tab redraws the list, so the stones added just before appear without a
         // Refresh.
         Press("MaterialTabButton");
         Click("Item_material:FusionStone");
         Press("SellButton");
         setQuantity("SellItemDialog", "3");
       },
       {{"SellItemDialog/Panel/TitleText", "出售物品"},
        {"SellItemDialog/Panel/ItemText", "融合石"},
        {"SellItemDialog/Panel/PriceText", "单价 1万"},
        {"SellItemDialog/Panel/OwnedText", "当前格数量 10"},
        {"SellItemDialog/Panel/TotalText", "预计获得 3万晶石"}}},
      {"selling all",
       [this] {
         // Closing the sell dialog this way sells nothing, so the question covers the full 10
         // stones for 10万.
         TapOutside();
         Press("SellAllButton");
       },
       {{"ConfirmSellDialog/Panel/TitleText", "确认出售"},
        {"ConfirmSellDialog/Panel/MessageText", "确定出售 融合石 x10？\n可获得 10万晶石"}}},
      {"using 3 of 5 cards",
       [&] {
         TapOutside();
         GiveTool(state, kCultivationBoost10xCardItemId, 5);
         Press("ToolTabButton");
         Click("Item_tool:CultivationBoost10xCard");
         Press("UseButton");
         setQuantity("UseItemDialog", "3");
       },
       {{"UseItemDialog/Panel/TitleText", "使用物品"},
        {"UseItemDialog/Panel/ItemText", "10倍修为卡"},
        {"UseItemDialog/Panel/OwnedText", "当前格数量 5"}}},
      {"replacing a boost",
       [this] {
         // This press raises the first entry of the event list and leaves the cards in the bag.
         // The stones hold slot 0, so the cards are read from slot 1 below.
         Click("UseItemDialog/Panel/UseButton");
         // Selling everything and replacing a boost share ConfirmSellDialog; the title and the
         // message tell them apart.
         panel.ShowUseReplacementConfirmation("替换当前加成？", *state.inventory.TryGetInventorySlot(1), 3);
       },
       {{"ConfirmSellDialog/Panel/TitleText", "确认替换"}, {"ConfirmSellDialog/Panel/MessageText", "替换当前加成？"}}},
      {"auto-sell opened",
       [&] {
         TapOutside();
         GiveTool(state, "tool:SkillBook:XingHePo:50");
         // The tools tab is already open, so no tab press redraws the list; Refresh brings the new
         // book into it.
         panel.Refresh();
         Press("SkillBookBatchSellButton");
       },
       {{"SkillBookBatchSellButton", "自动出售关"},
        {"SkillBookBatchSellDialog/Panel/TitleText", "自动出售功法"},
        {"SkillBookBatchSellDialog/Panel/DescriptionText",
         "出售修炼效率低于输入值的功法书。\n开启后，挂机地图新掉落的低效功法会直接换晶石。\n"
         "例如填 50：出售 1-49%，保留 50% 及以上。"},
        {"SkillBookBatchSellDialog/Panel/InputLabel", "低于修炼效率"},
        {"ThresholdInput/Text", "50"},
        {"ThresholdInput/Placeholder", "1-100"},
        {"AutoSellToggle/Label", "开启新掉落功法自动出售"},
        {"SkillBookBatchSellDialog/Panel/MessageText", "输入 1-100 的整数"},
        {"SkillBookBatchSellDialog/Panel/CancelButton", "取消"},
        {"SkillBookBatchSellDialog/Panel/ConfirmButton", "保存"}}},
      {"auto-sell saved off",
       [&] {
         TapOutside();
         saveAutoSell(false);
       },
       {{"SkillBookBatchSellButton", "自动出售关"}}},
      {"auto-sell saved on with nothing to sell",
       [&] { saveAutoSell(true); },
       {{"SkillBookBatchSellButton", "自动出售开"}}},
  };
  ExpectTexts(*this, states);
  // Saving the setting as off is reported as well, although it was off before. The dialogs that
  // were dismissed add no entry.
  EXPECT_THAT(events,
              ElementsAre("use 10倍修为卡 3", "功法自动出售已关闭", "功法自动出售已开启，暂无符合条件的功法书"));
}

TEST_F(BackpackTexts, ListsToolsByTheKeyOfEachKindThenByNameThenBySlot) {
  // Every row of the tool order, each tie of keys, and books of one name in two slots, given in no useful order.
  // A book id that names no skill or rate cannot be here: the bag refuses every id that it cannot name.
  const std::vector<std::string> shown{
      "tool:LotteryTicket",
      "tool:BookSpirit",
      "tool:BookSpirit100Percent",
      "tool:EquipmentSoul",
      "tool:EquipmentSoul100Percent",
      "tool:CaveSpirit",
      "tool:CaveSpirit100Percent",
      "tool:LotteryLowCultivationPackage",  // 400: 低 before 太
      "tool:FairyPetStage6Token",
      "tool:LotteryMediumCultivationPackage",  // 410: 中 before 仙
      "tool:FairyPetStage7Token",
      "tool:LotteryHighCultivationPackage",
      "tool:LotteryMassiveCultivationPackage",
      "tool:CultivationBoost10xCard",
      "tool:CultivationBoost30xCard",
      "tool:CultivationBoost50xCard",
      "tool:CultivationBoost100xCard",
      "tool:LotteryUpgradePackage",
      "tool:LotteryAncientPackage",
      "tool:LotteryAdvancePackage",
      "tool:LotteryLowPrimordialUpgradePackage",
      "tool:LotteryMediumPrimordialUpgradePackage",
      "tool:LotteryHighPrimordialUpgradePackage",
      "tool:LotteryCrystalPackage",
      "tool:GuardQuality7Token",  // 8000: 七, 九, 八, 极, 破
      "tool:GuardQuality9Token",
      "tool:GuardQuality8Token",
      "tool:ExtremeRealmToken",
      "tool:BreakLimitRealmToken",
      "tool:SkillBook:XingHePo:70",  // 9000: 星河破 twice, by slot, then 混沌斩
      "tool:SkillBook:XingHePo:7",
      "tool:SkillBook:HunDunZhan:50",
  };
  // Reversed, the items go into the bag almost opposite to the expected order, so a missing sort
  // would show. Tied names follow their code points and not their meaning: 九 (U+4E5D) comes before
  // 八 (U+516B).
  std::vector<std::string> given(shown.rbegin(), shown.rend());
  // Each goes into the next free slot, so the two books of one name go in in the order they are shown.
  std::iter_swap(std::ranges::find(given, "tool:SkillBook:XingHePo:70"),
                 std::ranges::find(given, "tool:SkillBook:XingHePo:7"));
  // After the swap the 70% book gets the lower slot of the pair and the 7% book the higher one,
  // which is the order the list must keep for equal names.
  for (const std::string& id : given) GiveTool(state, id);
  Open();
  Press("ToolTabButton");
  EXPECT_THAT(Cells("Item_tool:LotteryTicket"), ElementsAreArray(shown));
}

TEST_F(BackpackTexts, TheToolsTabSharesOneRowBetweenFourButtons) {
  Open();
  // Measured on the materials tab, since the tools tab lays the row out anew.
  const Rect first = BoundsOf("BackpackPanel/Panel/SellAllButton");
  const Rect last = BoundsOf("BackpackPanel/Panel/UseButton");
  // Four buttons share the span from the left edge of the first to the right edge of the last,
  // less three gaps of 16, which is 48. A span of 1000, say, gives (1000 - 48) / 4 = 238.
  const float width = (last.x + last.width - first.x - 48) / 4;
  Press("ToolTabButton");
  const char* row[] = {"SellAllButton", "SkillBookBatchSellButton", "SellButton", "UseButton"};
  for (int i = 0; i < 4; ++i) {
    const Rect bounds = BoundsOf(Concat("BackpackPanel/Panel/", row[i]));
    // A step is one width plus one gap. With a width of 238 the offsets are 0, 254, 508 and 762,
    // and the last button ends at 762 + 238 = 1000, where the row ended before.
    EXPECT_FLOAT_EQ(bounds.x, first.x + static_cast<float>(i) * (width + 16)) << row[i];
    EXPECT_FLOAT_EQ(bounds.width, width) << row[i];
    EXPECT_FLOAT_EQ(bounds.y, first.y) << row[i];
  }
}

TEST_F(BackpackTexts, TheAutoSellDialogKeepsEveryRowOfItsLayout) {
  Open();
  Press("ToolTabButton");
  Press("SkillBookBatchSellButton");
  const Rect dialog = BoundsOf("SkillBookBatchSellDialog/Panel");
  EXPECT_EQ((Rect{0, 0, dialog.width, dialog.height}), (Rect{0, 0, 820, 720}));
  // Each is centred under the top edge of the panel, but for the two buttons 160 to either side.
  const std::pair<std::string_view, Rect> rows[] = {
      {"TitleText", {50, 36, 720, 72}},       {"DescriptionText", {60, 116, 700, 190}},
      {"InputLabel", {130, 326, 560, 52}},    {"ThresholdInput", {230, 388, 360, 82}},
      {"AutoSellToggle", {90, 500, 640, 58}}, {"MessageText", {60, 570, 700, 68}},
      {"CancelButton", {125, 640, 250, 78}},  {"ConfirmButton", {445, 640, 250, 78}},
  };
  for (const auto& [name, expected] : rows) {
    // Bounds share one origin for the whole screen, so the corner of the dialog is subtracted to
    // get the coordinates of the table.
    const Rect bounds = BoundsOf(Concat("SkillBookBatchSellDialog/Panel/", name));
    EXPECT_EQ((Rect{bounds.x - dialog.x, bounds.y - dialog.y, bounds.width, bounds.height}), expected) << name;
  }
}

}  // namespace
}  // namespace Halvenor
