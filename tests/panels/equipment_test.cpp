/*
 * Checks the equipment panel: adding stars to the selected piece, advancing the whole set,
 * rerolling the soul in its dialog, and the texts that go with them. The rule service supplies the
 * exact costs, so a test can pay for one action and see the next one refused. Messages of
 * upgrades, advances and rerolls collect in results, while a press that comes too soon shows a
 * text on screen and adds no result.
 */
#include "base/number_format.h"
#include "economy/equipment_rule_service.h"
#include "panels/equipment_texts.h"
#include "scene/equipment_window.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class EquipmentWindow : public WindowFixture {
 protected:
  void Open() {
    panel.Bind(state, ShippedTables().equipment);
    panel.Show();
  }

  // Crystals are set and not added, so the player can pay this cost exactly once.
  void Give(const EquipmentCost& cost) {
    state.crystals = cost.crystals;
    for (const auto& [material, amount] : cost.materials) state.inventory.TryAddMaterial(material, amount);
  }

  EquipmentPanel& panel = BuildEquipmentPanel(root, random);
  Subscription listener =
      panel.equipmentChanged.Subscribe([this](const auto& result) { results.push_back(result.Message()); });
};

TEST_F(EquipmentWindow, AddsAStarToTheSelectedPieceAndReopensOnTheWeapon) {
  const EquipmentCost cost = EquipmentRuleService::BuildUpgradeCost(state.equipment.tier, state.equipment.setNumber, 1);
  const std::string price = FormatNumber(cost.crystals);
  Give(cost);
  Open();
  const std::string weapon = TextAt("Piece/EquipmentNameText");
  // The raw label text is read here because TextAt leaves out the colour tags. Held and needed
  // amounts are equal, which gives green; after the upgrade the held crystals are 0 and the tag
  // turns red.
  EXPECT_THAT(Get<Label>("UpgradeCostText").Text(), HasSubstr(Concat("<color=#159235FF>晶石 ", price, '/', price)));
  EXPECT_EQ(TextAt("SlotButton2"), "头盔");
  EXPECT_TRUE(IsVisible("SlotButton1/SelectedMark"));
  Click("SlotButton2");
  EXPECT_TRUE(IsVisible("SlotButton2/SelectedMark"));
  EXPECT_FALSE(IsVisible("SlotButton1/SelectedMark"));
  Click("UpgradeButton");
  EXPECT_EQ(state.equipment.stars[EquipmentSlot::Helmet], 1);
  EXPECT_EQ(TextAt("StarText"), "★");
  EXPECT_THAT(Get<Label>("UpgradeCostText").Text(), HasSubstr("<color=#D62222FF>晶石 0/"));

  // Upgrading and advancing share one waiting time, so this press is held back although it is a
  // different button.
  Click("AdvanceButton");
  EXPECT_TRUE(Shows("操作太快，请稍后"));
  ClickLater("UpgradeButton");
  EXPECT_FALSE(Shows("操作太快，请稍后"));
  EXPECT_THAT(results, ElementsAre("升星成功", "晶石不足"));

  Click("EquipmentPanel/Panel/CloseButton");
  // Reopening goes back to the weapon, which has no stars; the star just gained belongs to the
  // helmet.
  Open();
  EXPECT_EQ(TextAt("Piece/EquipmentNameText"), weapon);
  EXPECT_EQ(TextAt("StarText"), "");
  EXPECT_TRUE(IsVisible("SlotButton1/SelectedMark"));
  EXPECT_FALSE(IsVisible("SlotButton2/SelectedMark"));
}

TEST_F(EquipmentWindow, ShowsThePieceWithItsSoulAndTheCostOfItsNextStar) {
  // The weapon of the first set carries a third of its 660 attacks: 2/11 of that at one star, six times at 50%.
  state.equipment.compatibilityRate = 50;
  state.equipment.stars[EquipmentSlot::Weapon] = 1;
  Open();
  // A third of 660 is 220, 2/11 of that is 40, and six times 40 is 240.
  EXPECT_EQ(TextAt("AttributeLine1Text"), "物攻 240");
  EXPECT_EQ(TextAt("AttributeLine2Text"), "法攻 240");
  // The second star needs 1.05 times the first one's variable materials.
  const std::string cost = TextAt("UpgradeCostText");
  for (const char* row : {"凡尘石 0/157", "凡俗玉 0/105", "田土精 0/157"}) EXPECT_THAT(cost, HasSubstr(row));
}

TEST_F(EquipmentWindow, AdvancesOnlyWithSevenFullPieces) {
  // The full price is in the bag, so the missing star on the ring is the one thing that can stop
  // the advance.
  Give(EquipmentRuleService::BuildAdvanceCost(state.equipment.tier, state.equipment.setNumber));
  std::ranges::fill(state.equipment.stars, 10);
  state.equipment.stars[EquipmentSlot::Ring] = 9;
  Open();
  const std::string firstSet = TextAt("SetInfoText");
  EXPECT_THAT(TextAt("UpgradeCostText"), EndsWith("已满星"));
  EXPECT_THAT(Get<Label>("AdvanceCostText").Text(), EndsWith("<color=#D62222FF>条件 七件装备全部10星 6/7</color>"));
  Click("AdvanceButton");
  // The star is written to the state with no Refresh, and the next press still succeeds: the
  // condition is checked against the state, not against the text shown.
  state.equipment.stars[EquipmentSlot::Ring] = 10;
  ClickLater("AdvanceButton");
  EXPECT_THAT(results, ElementsAre("需七件装备全部10星", "进升成功"));
  EXPECT_NE(TextAt("SetInfoText"), firstSet);
  // The advance takes the stars away, so none of the seven pieces is full for the next one.
  EXPECT_THAT(TextAt("AdvanceCostText"), EndsWith("0/7"));
}

TEST_F(EquipmentWindow, RerollsTheSoulUntilItIsPerfect) {
  GiveTool(state, kEquipmentSoulItemId);
  Open();
  Click("SoulButton");
  EXPECT_TRUE(Shows("到达100%额外增加10倍装备属性"));
  EXPECT_EQ(TextAt("CostText"), "消耗 器魂 x1    拥有 1");
  Click("RerollButton");
  // The same string is the text on the panel and the message of the result; the dialog puts 当前 in
  // front of it.
  const std::string rate = Concat("契合度 ", state.equipment.compatibilityRate, '%');
  EXPECT_EQ(TextAt("CompatibilityText"), rate);
  EXPECT_EQ(TextAt("RateText"), "当前" + rate);
  Click("RerollButton");
  EXPECT_EQ(TextAt("EquipmentSoulDialog/Panel/StatusText"), "操作太快，请稍后");
  ClickLater("RerollButton");
  EXPECT_EQ(TextAt("EquipmentSoulDialog/Panel/StatusText"), "器魂不足");
  EXPECT_THAT(results, ElementsAre(rate, "器魂不足"));

  // A tap on a text inside the dialog must not count as a tap outside.
  driver.Tap(BoundsOf("RateText").Center());
  EXPECT_TRUE(IsVisible("EquipmentSoulDialog"));
  TapOutside();
  EXPECT_FALSE(IsVisible("EquipmentSoulDialog"));
  state.equipment.compatibilityRate = kPerfectRate;
  Click("SoulButton");
  EXPECT_EQ(TextAt("CostText"), "已锁定，无法继续洗练");
  EXPECT_TRUE(Shows("契合度已锁定"));
  EXPECT_FALSE(IsInteractable("RerollButton"));
  // Hiding the panel has to close the dialog too, or it would be there again on reopening.
  panel.Hide();
  Open();
  EXPECT_FALSE(IsVisible("EquipmentSoulDialog"));
}

TEST(EquipmentTexts, ASetListsItsBonusesByGroupAndSkipsEmptyGroups) {
  // With no bonuses the text ends at the name, with no empty line after it. Bonuses of one group
  // share a line, and a group without values takes no line, so the last case has a single line.
  EquipmentSetDefinition set{.setNumber = 3, .setName = "青岚"};
  EXPECT_THAT(EquipmentTexts::BuildSetInfoText(&set), EndsWith("3 青岚"));
  CombatPercents& percents = set.stats.percents;
  percents.hitPercent = 1;
  percents.blockPercent = 2;
  percents.criticalDamagePercent = 3;
  percents.finalDamagePercent = 4;
  EXPECT_THAT(EquipmentTexts::BuildSetInfoText(&set), EndsWith("青岚\n命中 +1%  格挡 +2%\n暴击伤害 +3%  终伤 +4%"));
  percents = {};
  percents.damageReductionPercent = 5;
  percents.damageIncreasePercent = 6;
  percents.reflectionPercent = 7;
  percents.defenseBreakPercent = 8;
  EXPECT_THAT(EquipmentTexts::BuildSetInfoText(&set), EndsWith("青岚\n减伤 +5%  增伤 +6%  反伤 +7%  破防 +8%"));
}

TEST_F(EquipmentWindow, WorksUnboundAndWithoutParts) {
  panel.Show();
  EXPECT_EQ(TextAt("SetInfoText"), "套装 未配置");
  EXPECT_THAT(TextAt("UpgradeCostText"), EndsWith("未配置"));
  Click("UpgradeButton");
  Click("SoulButton");
  ClickLater("RerollButton");
  EXPECT_THAT(results, ElementsAre("装备配置缺失", "装备配置缺失"));

  EquipmentPanel::Parts parts;
  root.AddChild("Empty").Add<EquipmentPanel>(parts, random).Bind(state, ShippedTables().equipment);
  // The first panel was built with no parts at all; the second gets just this dialog, which has no
  // parts itself. Hiding that panel must still hide the dialog.
  parts.equipmentSoulDialog = &root.AddChild("Dialog").Add<EquipmentSoulDialog>(RerollDialog::Parts{});
  auto& bare = root.AddChild("Bare").Add<EquipmentPanel>(parts, random);
  bare.Bind(state, ShippedTables().equipment);
  bare.Hide();
  EXPECT_FALSE(IsVisible("Dialog"));
}

TEST_F(EquipmentWindow, NoLabelIsClipped) {
  for (const bool late : {false, true}) {
    state = late ? LatePlayer() : NewPlayer();
    Open();
    ExpectNothingClipped(late ? "equipment_late" : "equipment_new");
    Click("SoulButton");
    ClickLater("RerollButton");
    ExpectNothingClipped(late ? "equipment_soul_late" : "equipment_soul_new");
    // Closes the soul dialog before the next player's panel is checked.
    TapOutside();
  }
  // Tier and number are set directly, so the labels are measured with the texts of each shipped
  // set and not just those the two players wear.
  for (const EquipmentSetDefinition& set : ShippedTables().equipment.sets) {
    state.equipment.tier = set.tier;
    state.equipment.setNumber = set.setNumber;
    panel.Refresh();
    EXPECT_THAT(ClippedLabels(), testing::IsEmpty()) << set.setName;
  }
}

}  // namespace
}  // namespace Halvenor
