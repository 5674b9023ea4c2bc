/*
 * Drives the backpack panel through its on-screen buttons and checks the texts shown, the crystals
 * in the player state and the events raised. The fixture turns five signals of the panel into
 * strings in one list, so a test can compare their order as well as their wording. A test fills
 * the state, opens the panel, selects a cell and presses a button; using and selling act on the
 * selected cell.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "scene/backpack_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Backpack : public UiFixture {
 protected:
  Backpack() {
    listeners_ += panel.statusRequested.Subscribe([this](const std::string& text) { events.push_back(text); });
    listeners_ +=
        panel.skillBookAutoSellSettingsChanged.Subscribe([this](const std::string& text) { events.push_back(text); });
    listeners_ +=
        panel.sellCompleted.Subscribe([this](const InventorySellResult& sale) { events.emplace_back(sale.Message()); });
    listeners_ += panel.useRequested.Subscribe([this](const InventorySlotView& slot, std::int64_t count) {
      events.push_back(Concat("use ", slot.displayName, count));
    });
    listeners_ += panel.useReplacementConfirmed.Subscribe([this](const InventorySlotView& slot, std::int64_t count) {
      events.push_back(Concat("replace ", slot.displayName, count));
    });
  }

  void Open() {
    panel.Bind(state, ShippedTables().skills);
    panel.Show();
  }

  // The full path is needed because the dialogs have a SellButton and a UseButton of their own.
  void Press(std::string_view button) { Click(Concat("BackpackPanel/Panel/", button)); }

  PlayerState state = NewPlayer();
  BackpackPanel& panel = BuildBackpackPanel(root);
  std::vector<std::string> events;

 private:
  Subscriptions listeners_;
};

TEST_F(Backpack, ListsToolsByKindAndThenByName) {
  for (const auto* id :
       {"tool:SkillBook:XingHePo:7", "tool:GuardQuality7Token", "tool:FairyPetStage7Token", "tool:FairyPetStage6Token",
        "tool:LotteryMediumCultivationPackage", "tool:LotteryLowCultivationPackage", "tool:LotteryTicket"})
    GiveTool(state, id);
  Open();
  EXPECT_TRUE(Shows("暂无材料"));
  Press("ToolTabButton");
  std::vector<std::string> cells;
  for (const ScreenObject& object : driver.Dump()) {
    // A cell has two texts, its name and its count, and both lie under its Item_ path, so the list
    // alternates between names and counts.
    if (object.text && object.path.find("/Item_") != std::string::npos) cells.push_back(*object.text);
  }
  // The low package and the stage 6 pet share a sort key, as do the medium package and the stage 7
  // pet, so their names decide. The book's count text is empty where the other tools show 1.
  EXPECT_THAT(cells, ElementsAre("抽奖券", "1", "低级修为包", "1", "太古妖皇仙宠", "1", "中级修为包", "1",
                                 "仙兽之主仙宠", "1", "七品-凌霄", "1", "星河破", ""));
  Click("Item_tool:SkillBook:XingHePo:7");
  EXPECT_TRUE(Shows("星河破\n使用后学习该功法\n修炼效率 7%\n效果"));
}

TEST_F(Backpack, RefusesWhatCannotBeUsedOrSold) {
  state.inventory.TryAddMaterial(DropMaterialType::EssenceSoul, 5);
  Open();
  Press("UseButton");
  Press("SellButton");
  Click("Item_material:drop:EssenceSoul");
  for (const char* button : {"UseButton", "SellButton", "SellAllButton"}) Press(button);
  EXPECT_THAT(events,
              ElementsAre("请选择物品", "请选择物品", "该物品暂时不能使用", "该物品不可出售", "该物品不可出售"));
}

TEST_F(Backpack, SellsPartOfAStackAndThenAllOfAnItem) {
  state.inventory.TryAddMaterial(EquipmentMaterialType::FusionStone, 10);
  Open();
  Click("Item_material:FusionStone");
  Press("SellButton");
  // Enter commits the typed text, and the input corrects it to the range from 1 to the 10 stones
  // held: 0 and a lone minus become 1, 99 becomes 10. The final 2 is what the next step builds on.
  for (const auto& [typed, shown] : {std::pair{"0", "1"}, {"99", "10"}, {"-", "1"}, {"2", "2"}}) {
    Fill("SellItemDialog/Panel/QuantityInput", typed);
    driver.Press(EditKey::Enter);
    EXPECT_EQ(TextAt("SellItemDialog/Panel/QuantityInput"), shown);
  }
  // Going from 2 to 3 stones at 10,000 crystals each gives 30,000 and leaves 7 for the later sale.
  Click("SellItemDialog/Panel/PlusButton");
  EXPECT_TRUE(Shows("预计获得 3万晶石"));
  Click("SellItemDialog/Panel/SellButton");
  EXPECT_EQ(state.crystals, 30'000);

  Press("SellAllButton");
  EXPECT_TRUE(Shows("确定出售 融合石 x7？\n可获得 7万晶石"));
  TapOutside();
  EXPECT_EQ(state.crystals, 30'000);
  Press("SellAllButton");
  Click("ConfirmSellDialog/Panel/ConfirmButton");
  EXPECT_EQ(state.crystals, 100'000);
  EXPECT_TRUE(Shows("暂无材料"));
  EXPECT_THAT(events, ElementsAre("出售成功", "出售成功"));
}

TEST_F(Backpack, SellsAllOfAnItemAcrossItsStacks) {
  constexpr std::int64_t kStack = InventoryRuleService::kMaxStackAmount;
  // Six more than a full stack spill into a second slot. Taking kStack - 4 from slot 0 leaves 4
  // there, so the item lies in two slots as 4 + 6 = 10.
  state.inventory.TryAddMaterial(EquipmentMaterialType::FusionStone, kStack + 6);
  state.inventory.TryRemoveInventorySlotQuantity(0, kStack - 4);
  Open();
  Click("Item_material:FusionStone");
  Press("SellAllButton");
  EXPECT_TRUE(Shows("确定出售 融合石 x10？\n可获得 10万晶石"));
  Click("ConfirmSellDialog/Panel/ConfirmButton");
  EXPECT_EQ(state.crystals, 100'000);
  EXPECT_TRUE(Shows("暂无材料"));
}

TEST_F(Backpack, OnlyPackagesAndCardsHeldBySeveralAskHowMany) {
  const std::tuple<std::string_view, std::int64_t, bool> cases[] = {
      {kCrystalPackageItemId, 3, true},  {kCultivationBoost100xCardItemId, 2, true},
      {kCrystalPackageItemId, 1, false}, {kCultivationBoost10xCardItemId, 1, false},
      {kCaveSpiritItemId, 5, false},     {kGuardQuality7TokenItemId, 2, false},
  };
  for (const auto& [itemId, quantity, asks] : cases) {
    // Assigning to state replaces the contents of the same object, so nothing from the previous
    // case stays in the bag.
    state = NewPlayer();
    GiveTool(state, itemId, quantity);
    Open();
    Press("ToolTabButton");
    Click(Concat("Item_", itemId));
    events.clear();
    Press("UseButton");
    EXPECT_EQ(IsVisible("UseItemDialog"), asks) << itemId << " x" << quantity;
    // Asking delays the event: there is none while the dialog is open, and one arrives at once
    // without it.
    EXPECT_EQ(events.size(), asks ? 0U : 1U) << itemId;
    panel.Hide();
  }
}

TEST_F(Backpack, AsksHowManyCardsToUseAndBeforeReplacingABoost) {
  GiveTool(state, kCultivationBoost10xCardItemId, 5);
  GiveTool(state, kBookSpiritItemId, 5);
  Open();
  Press("ToolTabButton");
  Click("Item_tool:BookSpirit");
  Press("UseButton");
  Click("Item_tool:CultivationBoost10xCard");
  Press("UseButton");
  Click("UseItemDialog/Panel/MaxButton");
  Click("UseItemDialog/Panel/UseButton");

  // The cards were given first and so lie in slot 0. The use request did not take them from the
  // bag, so 5 are still there, and the 9 asked for here is cut to 5 in the event.
  panel.ShowUseReplacementConfirmation("替换？", *state.inventory.TryGetInventorySlot(0), 9);
  EXPECT_TRUE(Shows("确认替换"));
  Click("ConfirmSellDialog/Panel/ConfirmButton");
  EXPECT_THAT(events, ElementsAre("use 书灵1", "use 10倍修为卡5", "replace 10倍修为卡5"));
}

TEST_F(Backpack, AutoSellChecksItsThresholdAndSellsAtOnce) {
  // The threshold is exclusive: at 50 the books of 30 and 49 are sold and the one of 50 stays,
  // which makes 2 books and 20,000 crystals.
  for (const auto* id : {"tool:SkillBook:XingHePo:30", "tool:SkillBook:XingHePo:49", "tool:SkillBook:XingHePo:50"})
    GiveTool(state, id);
  Open();
  // Measured before the tools tab moves the button; the end of the test checks that leaving that
  // tab puts it back.
  const Rect authored = BoundsOf("BackpackPanel/Panel/UseButton");
  Press("ToolTabButton");
  Press("SkillBookBatchSellButton");
  EXPECT_EQ(Get<Image>("SkillBookBatchSellDialog").Style().color, (Color{0, 0, 0, 0.68F}));
  EXPECT_EQ(Get<Image>("SkillBookBatchSellDialog/Panel").Style().color, (Color{0.96F, 0.94F, 0.9F, 0.98F}));
  Click("AutoSellToggle");
  // A value above 100 saves nothing and leaves the dialog open, so the same dialog can take 50
  // next and the test ends with a single event.
  Fill("ThresholdInput", "101");
  Click("SkillBookBatchSellDialog/Panel/ConfirmButton");
  EXPECT_TRUE(Shows("请输入 1-100 的整数"));
  Fill("ThresholdInput", "50");
  Click("SkillBookBatchSellDialog/Panel/ConfirmButton");
  EXPECT_THAT(events, ElementsAre("功法自动出售已开启，已出售 2 本，获得 2万 晶石"));
  EXPECT_EQ(TextAt("SkillBookBatchSellButton"), "自动出售开");

  Press("HerbTabButton");
  EXPECT_FALSE(IsVisible("SkillBookBatchSellButton"));
  EXPECT_EQ(BoundsOf("BackpackPanel/Panel/UseButton"), authored);
}

TEST_F(Backpack, WorksUnboundAndWithoutParts) {
  panel.Show();
  Press("SellAllButton");
  EXPECT_THAT(events, ElementsAre("请选择物品"));

  state = LatePlayer();
  // A panel with no parts has to get through binding, showing and a confirmation that it has no
  // dialog for.
  auto& bare = root.AddChild("Bare").Add<BackpackPanel>(BackpackPanel::Parts{});
  bare.Bind(state, ShippedTables().skills);
  bare.Show();
  bare.ShowUseReplacementConfirmation("替换？", {}, 1);
  EXPECT_FALSE(Shows("替换？"));
}

TEST_F(Backpack, NoLabelIsClipped) {
  const auto check = [this](std::string_view name) {
    EXPECT_THAT(ClippedLabels(), IsEmpty()) << name;
    Shot(Concat("backpack_", name));
  };
  Open();
  check("new");
  state = LatePlayer();
  Open();
  Click("Item_material:BreakthroughElixir");
  check("materials");
  for (const char* button : {"SellButton", "SellAllButton"}) {
    Press(button);
    check(button);
    // Closes the dialog the button opened, so that the next press reaches the panel.
    TapOutside();
  }
  Press("ToolTabButton");
  for (const InventorySlotView& slot : state.inventory.OccupiedSlots()) {
    if (slot.category != InventoryCategory::Tool) continue;
    Click("Item_" + slot.itemId);
    EXPECT_THAT(ClippedLabels(), IsEmpty()) << slot.itemId;
  }
  Click("Item_tool:SkillBook:HongMengGuiYiJue:100");
  check("tools");
  Click("Item_tool:LotteryHighPrimordialUpgradePackage");
  for (const char* button : {"UseButton", "SkillBookBatchSellButton"}) {
    Press(button);
    check(button);
    TapOutside();
  }
}

}  // namespace
}  // namespace Halvenor
