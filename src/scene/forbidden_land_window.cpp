/*
 * Builds the forbidden land window: a picture of the forest, one large card that is itself a
 * button, and a status line. The card's fixed wording comes from PhantomForestService and
 * ForbiddenLandPanel, so it is changed there and not here. Of the card's texts, the panel receives
 * just the remaining time.
 */
#include "scene/forbidden_land_window.h"

#include "combat/phantom_forest_service.h"
#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

/// The card that leads into the forest, in the look of the secret realms' cards.
Button& BuildForestCard(SceneObject& panel, ForbiddenLandPanel::Parts& parts) {
  const RuntimeUi::ButtonStyle card{.background = {.cornerRadius = 6, .outline = {.width = 5}}};
  Button& button = RuntimeUi::CreateButton(panel, "PhantomForestButton", "", card,
                                           TopLeft(kMargin, kContentTop, kContentWidth, 300));
  SceneObject& object = button.Object();
  // The icon ends at 24 + 150 = 174 and the texts start at 200. Title and limit share the first
  // line, meeting at 200 + 380 = 580.
  CreateArt(object, "Icon", "icon_forbidden_land", TopLeft(24, 40, 150, 150), kIndigo);
  CreateText(object, "CardTitleText", PhantomForestService::kAreaName, BoldText(48, Alignment::MiddleLeft),
             TopLeft(200, 20, 380, 70));
  CreateText(object, "LimitText", ForbiddenLandPanel::kLimitText, Text(32, Alignment::MiddleRight, kSoftInk),
             TopLeft(580, 20, 256, 70));
  CreateText(object, "RequirementText", ForbiddenLandPanel::kRequirementText, Text(34, Alignment::MiddleLeft),
             TopLeft(200, 96, 636, 50));
  CreateText(object, "RewardText", ForbiddenLandPanel::kRewardText, Text(30, Alignment::UpperLeft, kSoftInk),
             TopLeft(200, 152, 636, 76));
  // Hands this label to the caller through parts, besides the button that is returned. The time
  // written here is only what shows until the label is set again.
  parts.remainingText = &CreateText(object, "RemainingText", "剩余 30:00", BoldText(36, Alignment::MiddleLeft, kIndigo),
                                    TopLeft(200, 232, 636, 52));
  return button;
}

}  // namespace

ForbiddenLandPanel& BuildForbiddenLandPanel(SceneObject& parent) {
  // The height follows from the picture, which ends at 484 + 1097 = 1581 and so leaves 7 pixels
  // below, as at its sides.
  const Frame frame = CreateFrame(parent, "ForbiddenLandPanel", "禁地", {kPanelWidth, 1588});
  SceneObject& panel = frame.panel;
  // Under the card, at the picture's own proportions.
  CreateArt(panel, "Forest", "phantom_forest", TopLeft(7, 484, kPanelWidth - 14, 1097));
  ForbiddenLandPanel::Parts parts{.closeButton = &CreateCloseButton(frame)};
  parts.phantomForestButton = &BuildForestCard(panel, parts);
  // Lies on the picture, so it has to be made after it.
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1496, kContentWidth, 60));
  return frame.root.Add<ForbiddenLandPanel>(parts);
}

}  // namespace Halvenor
