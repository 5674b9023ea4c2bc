/*
 * Builds the fairy pet window in code and keeps it in step with the player's pet. A click runs a
 * service operation through Act, and Complete then redraws, shows the message and raises the
 * event. Level and stage together decide which of the two action buttons can be pressed.
 */
#include "panels/fairy_pet_panel.h"

#include "base/text.h"
#include "panels/built_window.h"
#include "panels/requirement_text.h"

namespace Halvenor {

using namespace BuiltWindow;
using namespace RequirementText;
using namespace RuntimeUi;

namespace {

// Shared by CreateDefault and Refresh, so the heading stays the same before and after the first
// redraw.
constexpr std::string_view kCostTitle = "消耗材料";

std::string ProgressText(const FairyPetState& pet) { return Concat(pet.level, '/', FairyPetState::kMaxLevel); }

}  // namespace

// The root object carries the panel component, while the controls sit on the inner panel; Parts
// only points at them.
FairyPetPanel& FairyPetPanel::CreateDefault(SceneObject& parent) {
  const auto [root, panel] = CreateFrame(parent, "FairyPetPanel", TopLeft(90, 210, 900, 1500), 6);
  CreateWatermark(panel, "icon_fairy_pet", TopRect(-572, 220, 220));
  CreateLine(panel, "Divider", TopLeft(0, 800, 900, 5));
  constexpr TextStyle kCostStyle{.size = 32, .font = FontStyle::Bold, .alignment = Alignment::UpperLeft};
  const ScrollText cost = CreateTextBox(panel, "CostScroll", kCostStyle, TopLeft(70, 850, 760, 350));
  cost.text.Object().SetName("CostText");
  cost.text.SetText(kCostTitle);
  // A default state supplies the first texts, so the labels hold valid wording before a player is
  // bound.
  const PlayerState unbound;
  const Parts parts{
      .closeButton = &CreateButton(panel, "CloseButton", "关闭", 32, TopLeft(730, 30, 130, 62)),
      .upgradeButton = &CreateButton(panel, "UpgradeButton", "升级", 38, TopLeft(255, 1330, 150, 78)),
      .advanceButton = &CreateButton(panel, "AdvanceButton", "升阶", 38, TopLeft(495, 1330, 150, 78)),
      .stageText = &CreateText(panel, "StageText", FairyPetService::GetStageDisplayName(unbound), Fitted(44),
                               TopLeft(0, 90, 900, 70)),
      .progressText =
          &CreateText(panel, "ProgressText", ProgressText(unbound.fairyPet), Fitted(40), TopLeft(0, 166, 900, 60)),
      .bonusText = &CreateText(panel, "BonusText", FairyPetService::BuildBonusText(unbound),
                               Fitted(36, Alignment::UpperCenter), TopLeft(80, 275, 740, 480)),
      .costText = &cost.text,
      .statusText = &CreateText(panel, "StatusText", "", Fitted(34, Alignment::MiddleCenter, FontStyle::Normal),
                                TopLeft(70, 1220, 760, 60)),
      .costScrollRect = &cost.view,
  };
  return root.Add<FairyPetPanel>(parts);
}

void FairyPetPanel::Refresh() {
  const FairyPetState& pet = Player().fairyPet;
  const bool bound = BoundPlayer() != nullptr;
  const bool atLastLevel = pet.level == FairyPetState::kMaxLevel;
  SetText(parts_.stageText, FairyPetService::GetStageDisplayName(Player()));
  SetText(parts_.progressText, ProgressText(pet));
  SetText(parts_.bonusText, FairyPetService::BuildBonusText(Player()));
  // An unbound window shows the heading alone, without a cost taken from default values.
  const std::string cost = bound ? ColorizeCostLines(FairyPetService::BuildCostText(Player()),
                                                     FairyPetService::GetUpgradeCost(Player()), Player().inventory)
                                 : "";
  SetText(parts_.costText, Concat(kCostTitle, '\n', cost));
  SetText(parts_.statusText, "");
  // Runs after the cost text is set, so the scroll content is sized for the new lines.
  ResizeScrollContent(parts_.costText, parts_.costScrollRect, 330, 30);
  // Upgrading and advancing exclude each other: below the last level only upgrading can be open,
  // at the last level only advancing. At the last level of the last stage both are off.
  SetInteractable(parts_.upgradeButton, bound && !atLastLevel);
  SetInteractable(parts_.advanceButton, atLastLevel && pet.stage < FairyPetState::kMaxStage);
}

void FairyPetPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.upgradeButton, [this] { Complete(Act(&FairyPetService::TryUpgrade)); });
  OnClick(parts_.advanceButton, [this] { Complete(Act(&FairyPetService::TryAdvance)); });
  Refresh();
}

void FairyPetPanel::Complete(const FairyPetActionResult& result) {
  // Refresh clears the status, so it must come before the message is written. The event goes last,
  // when listeners find the window already up to date.
  Refresh();
  SetText(parts_.statusText, result.message);
  fairyPetChanged.Raise(result);
}

}  // namespace Halvenor
