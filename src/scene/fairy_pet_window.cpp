/*
 * Builds the fairy pet's window from top to bottom: a portrait card, the bonus card, the cost
 * card, two buttons and a status line. The portrait and cost cards come from the window kit, which
 * returns their labels, and these are stored in Parts under the panel's own names. The panel
 * component is added last and receives them all.
 */
#include "scene/fairy_pet_window.h"

#include "scene/window_kit.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

FairyPetPanel& BuildFairyPetPanel(SceneObject& parent) {
  const Frame frame = CreateFrame(parent, "FairyPetPanel", "仙宠", {kPanelWidth, 1420});
  SceneObject& panel = frame.panel;
  FairyPetPanel::Parts parts{.closeButton = &CreateCloseButton(frame)};

  const Portrait portrait = CreatePortraitCard(panel, "icon_fairy_pet", "StageText", "ProgressText",
                                               BoldText(44, Alignment::MiddleLeft, kIndigo));
  parts.stageText = &portrait.name;
  parts.progressText = &portrait.line;

  SceneObject& bonus = CreateCard(panel, "BonusCard", TopLeft(kMargin, 392, kContentWidth, 420));
  CreateCardRidge(bonus);
  CreateText(bonus, "BonusTitleText", "加成", kHeading, TopLeft(28, 14, 400, 64));
  parts.bonusText = &CreateText(bonus, "BonusText", "", Text(36, Alignment::UpperLeft), Inset(28, 84, 28, 16));

  const CostCard cost = CreateCostCard(panel, 836);
  parts.costText = &cost.text;
  parts.costScrollRect = &cost.scroll;

  // The buttons start 364 pixels below the top of the cost card, 836 + 364 = 1200, as in the
  // guard's window. The two numbers have to move together.
  const Rect buttons{kMargin, 1200, kContentWidth, kButtonHeight};
  parts.upgradeButton = &CreateButton(panel, "UpgradeButton", "升级", ButtonLook::Main, GridCell(buttons, 2, 0), 48);
  parts.advanceButton = &CreateButton(panel, "AdvanceButton", "升阶", ButtonLook::Ink, GridCell(buttons, 2, 1), 48);
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1330, kContentWidth, 60));
  return frame.root.Add<FairyPetPanel>(parts);
}

}  // namespace Halvenor
