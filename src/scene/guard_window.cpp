/*
 * Builds the guard's window: portrait, attributes, reroll card, cost card, upgrade button and
 * status line, each placed below the one before. BuildReroll adds its card to the same Parts that
 * BuildGuardPanel fills, and the finished set goes to the GuardPanel component together with the
 * random source.
 */
#include "scene/guard_window.h"

#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

void BuildReroll(SceneObject& panel, GuardPanel::Parts& parts) {
  SceneObject& card = CreateCard(panel, "RerollCard", TopLeft(kMargin, 716, kContentWidth, 340));
  parts.rerollInfoText =
      &CreateText(card, "RerollInfoText", "", Text(32, Alignment::MiddleCenter, kSoftInk), TopLeft(28, 16, 808, 156));
  // Measured from the card's corner, not the panel's: 28 pixels stay free on either side, and 340
  // - 196 - 120 = 24 below.
  const Rect buttons{28, 196, kContentWidth - 56, 120};
  parts.rerollButton = &CreateButton(card, "RerollButton", "", ButtonLook::Ink, GridCell(buttons, 2, 0));
  // The button's caption is empty, and this label on the button takes its place, nearly filling
  // it.
  parts.rerollCostText = &CreateText(parts.rerollButton->Object(), "RerollCostText", "",
                                     BoldText(36, Alignment::MiddleCenter, kWhite), Stretched(12, 6));
  parts.unlockButton = &CreateButton(card, "UnlockButton", "解锁", ButtonLook::Plain, GridCell(buttons, 2, 1));
}

}  // namespace

GuardPanel& BuildGuardPanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "GuardPanel", "护卫", {kPanelWidth, 1652});
  SceneObject& panel = frame.panel;
  GuardPanel::Parts parts{.closeButton = &CreateCloseButton(frame)};
  const Portrait portrait =
      CreatePortraitCard(panel, "icon_guard", "NameText", "LevelText", Text(40, Alignment::MiddleLeft, kSoftInk));
  parts.nameText = &portrait.name;
  parts.levelText = &portrait.line;

  SceneObject& attributes = CreateCard(panel, "AttributeCard", TopLeft(kMargin, 392, kContentWidth, 300));
  CreateCardRidge(attributes);
  CreateText(attributes, "AttributeTitleText", "属性值", kHeading, TopLeft(28, 14, 400, 64));
  parts.attributeText = &CreateScrollingText(attributes, "AttributeText", 36, Inset(28, 84, 12, 16), "AttributeScroll");
  // CreateScrollingText returns the label alone, so its scroll view is looked up by name. The name
  // must be the same as the one passed in the call above.
  parts.attributeScrollRect = attributes.Find<ScrollView>("AttributeScroll");
  BuildReroll(panel, parts);

  const CostCard cost = CreateCostCard(panel, 1080);
  parts.costText = &cost.text;
  parts.costScrollRect = &cost.scroll;

  // The cost card starts at 1080 and this button 364 pixels lower, so moving one means moving the
  // other.
  parts.upgradeButton =
      &CreateButton(panel, "UpgradeButton", "升级", ButtonLook::Main, TopRect(-1444, 520, kButtonHeight), 48);
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1568, kContentWidth, 60));
  return frame.root.Add<GuardPanel>(parts, random);
}

}  // namespace Halvenor
