#include <set>

#include "scene/equipment_window.h"
#include "support/text_rows.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

constexpr std::string_view kRowGap = "\n<size=3> </size>\n";

class EquipmentWindowTexts : public WindowFixture {
 protected:
  void Open() {
    panel.Bind(state, config);
    panel.Show();
  }

  EquipmentConfig config = ShippedTables().equipment;
  EquipmentPanel& panel = BuildEquipmentPanel(root, random);
};

TEST_F(EquipmentWindowTexts, SaysWhatEachStateOfTheOutfitNeeds) {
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
         state.equipment.tier = EquipmentTier::Primordial;
         state.equipment.setNumber = 1;
         panel.Refresh();
       },
       {{"AdvanceCostText", Concat("进升需求：", kRowGap, "已最高"), true}}},
      {"three souls",
       [this] {
         GiveTool(state, kEquipmentSoulItemId, 3);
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
  // One star each: a third of the set's 660 attacks, half of its 528 defences or half of its 3960 life, times 2/11.
  struct Row {
    std::string_view button;
    std::string_view line1;
    std::string_view line2;
  };
  const Row rows[] = {
      {"SlotButton1", "物攻 40", "法攻 40"}, {"SlotButton2", "物防 48", "法防 48"},
      {"SlotButton3", "物防 48", "法防 48"}, {"SlotButton4", "生命 360", ""},
      {"SlotButton5", "生命 360", ""},       {"SlotButton6", "物攻 40", "法攻 40"},
      {"SlotButton7", "物攻 40", "法攻 40"},
  };
  std::ranges::fill(state.equipment.stars, 1);
  Open();
  std::set<std::string> names;
  for (const Row& row : rows) {
    Click(row.button);
    EXPECT_EQ(TextAt("AttributeLine1Text"), row.line1) << row.button;
    EXPECT_EQ(TextAt("AttributeLine2Text"), row.line2) << row.button;
    const std::string name = TextAt("Piece/EquipmentNameText");
    names.insert(name);
    Click("SoulButton");
    EXPECT_EQ(TextAt("EquipmentSoulDialog/Panel/EquipmentNameText"), name) << row.button;
    TapOutside();
  }
  EXPECT_EQ(names.size(), std::size(rows));
}

TEST_F(EquipmentWindowTexts, ASetNamesEveryBonusInItsGroup) {
  EquipmentSetDefinition& set = *std::ranges::find_if(config.sets, [](const EquipmentSetDefinition& row) {
    return row.tier == EquipmentTier::Desolate && row.setNumber == EquipmentConfig::kMaxSetNumber;
  });
  set.stats.percents = {.hitPercent = 1,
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
