/*
 * Checks the words of the equipment window in two ways. One test walks a single window through a
 * chain of states, and the others author the stats of one set, open the window and read the labels
 * back. The fixture owns a copy of the equipment table and builds the panel under the fixture's
 * root. Player state, equipment table and panel are shared within a test, so a test edits the
 * first two and then opens or refreshes the panel to make the change show.
 */
#include <algorithm>

#include "scene/equipment_window.h"
#include "support/text_rows.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

// Stands between a cost heading and its value. The expected texts built with it carry a size tag,
// and they are the rows that pass true as their third value.
constexpr std::string_view kRowGap = "\n<size=3> </size>\n";

class EquipmentWindowTexts : public WindowFixture {
 protected:
  void Open() {
    // Binding comes first, so what appears is the player's outfit. A panel that is shown unbound
    // gives the placeholders listed in the "unbound" state below.
    panel.Bind(state, config);
    panel.Show();
  }

  /// The set that a new player wears, to be authored by a test before it opens the window.
  EquipmentSetDefinition& NewPlayersSet() {
    // The result is a reference into `config`, so an edit changes the table that Open binds. The
    // table must hold a Desolate row with the highest set number, since the search result is
    // dereferenced directly.
    return *std::ranges::find_if(config.sets, [](const EquipmentSetDefinition& row) {
      return row.tier == EquipmentTier::Desolate && row.setNumber == EquipmentConfig::kMaxSetNumber;
    });
  }

  // A copy, so a test can rewrite a set without changing the shipped tables that other tests read.
  EquipmentConfig config = ShippedTables().equipment;
  EquipmentPanel& panel = BuildEquipmentPanel(root, random);
};

TEST_F(EquipmentWindowTexts, SaysWhatEachStateOfTheOutfitNeeds) {
  // The order matters: later states only change the player and refresh or click, so they rely on
  // the Open in "a new player" and on whatever the states before them left behind.
  const std::vector<WindowState> states{
      {"unbound",
       [this] { panel.Show(); },
       {{"EquipmentPanel/Panel/TitleText", "人物装备"},
        {"SetInfoText", "套装 未配置"},
        {"UpgradeCostText", Concat("升星需求：", kRowGap, "未配置"), true},
        {"AdvanceCostText", Concat("进升需求：", kRowGap, "未配置"), true},
        {"CompatibilityText", "契合度 0%"},
        {"SoulButton", "器魂"},
        {"StarText", ""}}},
      {"a new player",
       [this] { Open(); },
       {{"SetInfoText", "套装 荒古20 山野行旅\n命中 +2%  躲避 +1%\n暴击率 +2%  暴击伤害 +50%"},
        {"SlotButton1", "武器"},
        {"SlotButton2", "头盔"},
        {"SlotButton3", "盾牌"},
        {"SlotButton4", "护腕"},
        {"SlotButton5", "披风"},
        {"SlotButton6", "戒指"},
        {"SlotButton7", "项链"}}},
      {"every piece at ten stars",
       [this] {
         std::ranges::fill(state.equipment.stars, EquipmentConfig::kMaxStar);
         panel.Refresh();
       },
       {{"StarText", "★★★★★★★★★★"}, {"UpgradeCostText", Concat("升星需求：", kRowGap, "已满星"), true}}},
      {"the last set",
       [this] {
         // Set numbers count down within a tier. A new player starts at the highest number of
         // Desolate, and number 1 of Primordial has nothing above it, so the advance cost turns
         // into 已最高.
         state.equipment.tier = EquipmentTier::Primordial;
         state.equipment.setNumber = 1;
         panel.Refresh();
       },
       {{"AdvanceCostText", Concat("进升需求：", kRowGap, "已最高"), true}}},
      {"three souls",
       [this] {
         GiveTool(state, kEquipmentSoulItemId, 3);
         // Set before the click, because the dialog that the click opens reads the rate and the
         // number of souls owned.
         state.equipment.compatibilityRate = 42;
         Click("SoulButton");
       },
       {{"EquipmentSoulDialog/Panel/TitleText", "器魂"},
        {"EquipmentSoulDialog/Panel/RateText", "当前契合度 42%"},
        {"EquipmentSoulDialog/Panel/DescriptionText", "到达100%额外增加10倍装备属性"},
        {"EquipmentSoulDialog/Panel/CostText", "消耗 器魂 x1    拥有 3"},
        {"EquipmentSoulDialog/Panel/StatusText", ""}}},
      {"a perfect soul",
       [this] {
         // The dialog is still open from the state before, so this also checks that refreshing the
         // panel rewrites the open dialog and not just the window behind it.
         state.equipment.compatibilityRate = kPerfectRate;
         panel.Refresh();
       },
       {{"CompatibilityText", "契合度 100%"},
        {"EquipmentSoulDialog/Panel/RateText", "当前契合度 100%"},
        {"EquipmentSoulDialog/Panel/CostText", "已锁定，无法继续洗练"},
        {"EquipmentSoulDialog/Panel/StatusText", "契合度已锁定"}}},
  };
  ExpectTexts(*this, states);
}

TEST_F(EquipmentWindowTexts, EachSlotShowsItsOwnPieceInTheWindowAndInTheSoulDialog) {
  // Each slot's share of a stat is 11 times its own prime (a third of an attack, half of a defence or of the life:
  // 506 = 2 * 11 * 23, 231 = 3 * 11 * 7, 374 = 2 * 11 * 17, 429 = 3 * 11 * 13, 418 = 2 * 11 * 19), so a piece at
  // star s shows that prime times s + 1, and no figure of one stat or star matches another's.
  NewPlayersSet().stats = {
      .life = 506, .physicalAttack = 231, .physicalDefense = 374, .magicAttack = 429, .magicDefense = 418};
  // The star counts are the numbers 1 to 7 in mixed order, one for each slot. The weapon has 3, so
  // it shows 7 * (3 + 1) = 28 and 13 * (3 + 1) = 52.
  state.equipment.stars[EquipmentSlot::Weapon] = 3;
  state.equipment.stars[EquipmentSlot::Helmet] = 5;
  state.equipment.stars[EquipmentSlot::Shield] = 1;
  state.equipment.stars[EquipmentSlot::Bracer] = 6;
  state.equipment.stars[EquipmentSlot::Cloak] = 2;
  state.equipment.stars[EquipmentSlot::Ring] = 7;
  state.equipment.stars[EquipmentSlot::Necklace] = 4;
  struct Row {
    std::string_view button;
    std::string_view name;
    std::string_view stars;
    std::string_view line1;
    // Empty for a piece with a single stat. The bracer is clicked right after the shield, so a
    // second line left over from the shield would be caught.
    std::string_view line2;
  };
  const Row rows[] = {
      {"SlotButton1", "山野行旅·剑", "★★★", "物攻 28", "法攻 52"},
      {"SlotButton2", "山野行旅·头盔", "★★★★★", "物防 102", "法防 114"},
      {"SlotButton3", "山野行旅·盾牌", "★", "物防 34", "法防 38"},
      {"SlotButton4", "山野行旅·护腕", "★★★★★★", "生命 161", ""},
      {"SlotButton5", "山野行旅·披风", "★★", "生命 69", ""},
      {"SlotButton6", "山野行旅·戒指", "★★★★★★★", "物攻 56", "法攻 104"},
      {"SlotButton7", "山野行旅·项链", "★★★★", "物攻 35", "法攻 65"},
  };
  Open();
  for (const Row& row : rows) {
    Click(row.button);
    EXPECT_EQ(TextAt("Piece/EquipmentNameText"), row.name) << row.button;
    EXPECT_EQ(TextAt("StarText"), row.stars) << row.button;
    EXPECT_EQ(TextAt("AttributeLine1Text"), row.line1) << row.button;
    EXPECT_EQ(TextAt("AttributeLine2Text"), row.line2) << row.button;
    Click("SoulButton");
    EXPECT_EQ(TextAt("EquipmentSoulDialog/Panel/EquipmentNameText"), row.name) << row.button;
    // Leaves the dialog so that the next slot is clicked in the window itself.
    TapOutside();
  }
}

TEST_F(EquipmentWindowTexts, ASetNamesEveryBonusInItsGroup) {
  // Twelve different values, so two bonuses that trade places or labels change the text. They
  // print in the order of the fields, four to a line.
  NewPlayersSet().stats.percents = {.hitPercent = 1,
                                    .dodgePercent = 2,
                                    .penetrationPercent = 3,
                                    .blockPercent = 4,
                                    .damageReductionPercent = 5,
                                    .damageIncreasePercent = 6,
                                    .reflectionPercent = 7,
                                    .defenseBreakPercent = 8,
                                    .criticalRatePercent = 9,
                                    .criticalDamagePercent = 10,
                                    .attackSpeedPercent = 11,
                                    .finalDamagePercent = 12};
  Open();
  EXPECT_EQ(TextAt("SetInfoText"),
            "套装 荒古20 山野行旅\n"
            "命中 +1%  躲避 +2%  穿透 +3%  格挡 +4%\n"
            "减伤 +5%  增伤 +6%  反伤 +7%  破防 +8%\n"
            "暴击率 +9%  暴击伤害 +10%  攻速 +11%  终伤 +12%");
}

}  // namespace
}  // namespace Halvenor
