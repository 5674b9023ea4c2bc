/*
 * Compares the rectangles and texts of four windows, built at run time, with tables of expected
 * parts. ExpectParts measures each part from a containing object, so a window with nested
 * containers is checked with one table for each container. No player state is bound in these
 * tests, so the expected texts are those of an unbound panel, such as zero progress and empty
 * status lines.
 */
#include <optional>

#include "panels/fairy_pet_panel.h"
#include "panels/forbidden_land_panel.h"
#include "panels/guard_panel.h"
#include "panels/secret_realm_panel.h"
#include "support/text_rows.h"
#include "support/window_fixture.h"

namespace Halvenor {
namespace {

/// A part of a window built at run time: where it sits inside `within`, and, for a text, what it says there.
struct Part {
  std::string_view path;
  Rect bounds;
  // Leaving this out skips the text check, while an empty text demands that the widget shows
  // nothing.
  std::optional<std::string_view> text = std::nullopt;
};

class SelfBuiltParts : public WindowFixture {
 protected:
  void ExpectParts(std::string_view within, std::span<const Part> parts) {
    // BoundsOf gives both rectangles in the same coordinates, so subtracting the container's
    // corner makes the expected numbers independent of where the window sits. A card at (80, 260)
    // in a panel at (40, 170) is compared as (40, 90). Sizes are compared unchanged.
    const Rect origin = BoundsOf(within);
    for (const Part& part : parts) {
      const Rect bounds = BoundsOf(part.path);
      // The extra parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ((Rect{bounds.x - origin.x, bounds.y - origin.y, bounds.width, bounds.height}), part.bounds)
          << part.path;
      if (part.text) {
        EXPECT_EQ(TextAt(part.path), *part.text) << part.path;
      }
    }
  }
};

TEST_F(SelfBuiltParts, TheGuardWindowKeepsEveryRowOfItsLayout) {
  GuardPanel::CreateDefault(root, random).Show();
  // RerollCostText fills its whole button, so both rows carry the same rectangle, and both are
  // measured from the panel even though the second path starts at the button. The reroll and
  // unlock buttons leave equal margins in the 960 wide panel: 180 on the left and 960 - 500 - 280
  // = 180 on the right.
  const Part parts[] = {
      {"GuardPanel/Panel/NameText", {45, 68, 870, 90}, "暂无护卫"},
      {"GuardPanel/Panel/LevelText", {45, 159, 870, 84}, "等级 0"},
      {"GuardPanel/Panel/CloseButton", {750, 33, 165, 87}, "关闭"},
      {"GuardPanel/Panel/TopDivider", {0, 285, 960, 6}},
      {"GuardPanel/Panel/AttributeTitleText", {45, 318, 870, 78}, "属性值"},
      {"GuardPanel/Panel/AttributeScroll", {87, 405, 786, 560}, "请先刷新护卫"},
      {"GuardPanel/Panel/RerollInfoText", {75, 980, 810, 92}, ""},
      {"GuardPanel/Panel/RerollButton", {180, 1088, 280, 126}, "消耗晶石 500万\n刷新"},
      {"RerollButton/RerollCostText", {180, 1088, 280, 126}, "消耗晶石 500万\n刷新"},
      {"GuardPanel/Panel/UnlockButton", {500, 1088, 280, 126}, "解锁"},
      {"GuardPanel/Panel/StatusText", {75, 1220, 810, 60}, ""},
      {"GuardPanel/Panel/MiddleDivider", {0, 1288, 960, 6}},
      {"GuardPanel/Panel/CostScroll", {87, 1325, 786, 450}},
      {"GuardPanel/Panel/UpgradeButton", {368, 1778, 225, 78}, "升级"},
  };
  ExpectParts("GuardPanel/Panel", parts);
}

TEST_F(SelfBuiltParts, TheFairyPetWindowKeepsEveryRowOfItsLayout) {
  FairyPetPanel::CreateDefault(root).Show();
  // The two lower buttons mirror each other across the 900 wide rows: 255 is free on the left, and
  // 900 - 495 - 150 = 255 on the right. Moving one of them means moving the other to keep this
  // balance.
  const Part parts[] = {
      {"FairyPetPanel/Panel/StageText", {0, 90, 900, 70}, "一阶：兽纹"},
      {"FairyPetPanel/Panel/ProgressText", {0, 166, 900, 60}, "0/100"},
      {"FairyPetPanel/Panel/BonusText", {80, 275, 740, 480}, "地图修为+0%"},
      {"FairyPetPanel/Panel/Divider", {0, 800, 900, 5}},
      {"FairyPetPanel/Panel/CostScroll", {70, 850, 760, 350}},
      {"FairyPetPanel/Panel/StatusText", {70, 1220, 760, 60}, ""},
      {"FairyPetPanel/Panel/UpgradeButton", {255, 1330, 150, 78}, "升级"},
      {"FairyPetPanel/Panel/AdvanceButton", {495, 1330, 150, 78}, "升阶"},
      {"FairyPetPanel/Panel/CloseButton", {730, 30, 130, 62}, "关闭"},
  };
  ExpectParts("FairyPetPanel/Panel", parts);
}

TEST_F(SelfBuiltParts, TheForbiddenLandWindowKeepsEveryRowOfItsLayout) {
  ForbiddenLandPanel::CreateDefault(root).Show();
  // The title is a sibling of Panel, not its child, and ends at 72 + 84 = 156, above the panel's
  // top at 170.
  const Part window[] = {
      {"ForbiddenLandPanel/TitleText", {0, 72, 1080, 84}, ""},
      {"ForbiddenLandPanel/Panel", {40, 170, 1000, 1540}},
  };
  ExpectParts("ForbiddenLandPanel", window);
  // The card leaves 40 on either side of the 1000 wide panel: 40 + 920 + 40.
  const Part panel[] = {
      {"ForbiddenLandPanel/Panel/CloseButton", {840, 20, 130, 64}, "关闭"},
      {"ForbiddenLandPanel/Panel/PhantomForestButton", {40, 90, 920, 170}},
      {"ForbiddenLandPanel/Panel/StatusText", {70, 1450, 860, 60}, ""},
  };
  ExpectParts("ForbiddenLandPanel/Panel", panel);
  // The texts form two columns inside the card, one from 30 to 280 and one from 340 to 860. They
  // are measured from the card, so they stay valid if the card moves within the panel.
  const Part card[] = {
      {"PhantomForestButton/CardTitleText", {30, 18, 250, 54}, "幻影森林"},
      {"PhantomForestButton/LimitText", {30, 78, 250, 54}, "限时 30 分钟"},
      {"PhantomForestButton/RequirementText", {340, 18, 520, 46}, "要求：元丹化罡境"},
      {"PhantomForestButton/RewardText",
       {340, 66, 520, 68},
       "掉落：兽魂草、精魄、星魂石、妖元晶、太古兽血、鸿蒙魂、修为"},
      {"PhantomForestButton/RemainingText", {340, 128, 520, 38}, "剩余 00:00"},
  };
  ExpectParts("PhantomForestButton", card);
}

TEST_F(SelfBuiltParts, TheSecretRealmWindowAddsTwoCardsEachWithItsOwnTexts) {
  SceneObject& window = root.AddChild("SecretRealmPanel", Stretched());
  // The cards are added to a child with this name, so it has to exist before the panel is shown.
  window.AddChild("Panel", Stretched());
  window.Add<SecretRealmPanel>(SecretRealmPanel::Parts{}).Show();
  const Part cards[] = {
      {"JiukuiXianxuButton", {40, 300, 920, 170}},
      {"CultivationSanctumButton", {40, 510, 920, 170}},
  };
  ExpectParts("SecretRealmPanel/Panel", cards);
  // Both cards use the same four rectangles. The prefixed object names and the texts are what tell
  // a mixed-up card apart.
  const Part jiukui[] = {
      {"JiukuiTitleText", {30, 18, 250, 54}, "九傀仙墟"},
      {"JiukuiLayerText", {30, 78, 250, 54}, "500层"},
      {"JiukuiRequirementText", {340, 22, 520, 50}, "要求：准帝荒古境"},
      {"JiukuiRewardText", {340, 82, 520, 50}, "修为  护卫材料"},
  };
  ExpectParts("JiukuiXianxuButton", jiukui);
  const Part sanctum[] = {
      {"SanctumTitleText", {30, 18, 250, 54}, "修炼圣墟"},
      {"SanctumLayerText", {30, 78, 250, 54}, "无限层"},
      {"SanctumRequirementText", {340, 22, 520, 50}, "要求：气血通窍境"},
      {"SanctumRewardText", {340, 82, 520, 50}, "修为"},
  };
  ExpectParts("CultivationSanctumButton", sanctum);
}

}  // namespace
}  // namespace Halvenor
