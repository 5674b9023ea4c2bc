/*
 * Builds the equipment window: the set's card, a row of slot buttons, the plate for the chosen
 * piece, the soul card, two cost cards with a button under each, and the soul dialog. The helpers
 * either return the one thing the panel needs or write several into the shared Parts.
 * EquipmentPanel is added at the end, once its dialog and labels exist, and the texts that begin
 * empty are left to it.
 */
#include "scene/equipment_window.h"

#include "base/text.h"
#include "scene/reroll_dialog_frame.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

EquipmentSoulDialog& BuildSoulDialog(SceneObject& window) {
  // The shared reroll frame supplies most of the parts, and this dialog adds the name of the
  // equipment. The name spans 140 to 186 pixels from the top, so the placement passed here begins
  // at 194, lower than the cave dialog's 138. The binding is not const because nameText is still
  // to be written.
  auto [frame, parts] = BuildRerollDialogFrame(window, "EquipmentSoulDialog", "器魂", TopRect(-194, 620, 54), 420);
  parts.nameText = &CreateText(frame.panel, "EquipmentNameText", "", Text(34, Alignment::MiddleCenter, kSoftInk),
                               TopRect(-140, 620, 46));
  return frame.root.Add<EquipmentSoulDialog>(parts);
}

/// The look of the backpack's open tab, under the caption.
SceneObject& BuildSelectedMark(SceneObject& button) {
  SceneObject& mark = RuntimeUi::CreateImage(button, "SelectedMark", {.color = kIndigo, .cornerRadius = 6}).Object();
  CreateRule(mark, Anchored({0.5F, 0}, {0, 12}, {56, 4}), kPaper);
  return mark;
}

/// A dark plate, on which the golden stars stand out.
void BuildPiece(SceneObject& panel, EquipmentPanel::Parts& parts) {
  // The four lines on the plate are placed by hand from its top: the name from 24 to 104, the
  // stars from 108 to 188, and the attributes from 198 to 254 and 256 to 312, out of 340 pixels.
  const ImageStyle lacquer{.color = kIndigo, .bottomColor = kInk, .cornerRadius = 8};
  SceneObject& plate =
      RuntimeUi::CreateImage(panel, "Piece", lacquer, TopLeft(kMargin, 528, kContentWidth, 340)).Object();
  CreateArt(plate, "Ridge", "ridge", Anchored({0.5F, 0}, {}, {kContentWidth, 150}), WithAlpha(kMist, 0.25F));
  parts.equipmentNameText =
      &CreateText(plate, "EquipmentNameText", "", BoldText(56, Alignment::MiddleCenter, kWhite), TopRect(-24, 800, 80));
  parts.starText = &CreateText(plate, "StarText", "", {}, TopRect(-108, 800, 80));
  parts.attributeLine1Text =
      &CreateText(plate, "AttributeLine1Text", "", Text(42, Alignment::MiddleCenter, kPaper), TopRect(-198, 800, 56));
  parts.attributeLine2Text =
      &CreateText(plate, "AttributeLine2Text", "", Text(42, Alignment::MiddleCenter, kPaper), TopRect(-256, 800, 56));
}

Label& BuildCostCard(SceneObject& panel, std::string_view name, int column) {
  SceneObject& card = CreateCard(panel, Concat(name, "Card"), GridCell({kMargin, 1036, kContentWidth, 372}, 2, column));
  TextStyle rows = Text(32, Alignment::UpperLeft);
  // Without wrapping, each cost keeps to a line of its own, and a long one does not push the
  // others down.
  rows.wrap = false;
  return CreateText(card, Concat(name, "Text"), "", rows, Stretched(18, 20));
}

}  // namespace

EquipmentPanel& BuildEquipmentPanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "EquipmentPanel", "", {kPanelWidth, 1632});
  SceneObject& panel = frame.panel;
  EquipmentPanel::Parts parts{.closeButton = &CreateCloseButton(frame), .titleText = &frame.title};

  SceneObject& set = CreateCard(panel, "SetCard", TopLeft(kMargin, kContentTop, kContentWidth, 204));
  parts.setInfoText = &CreateText(set, "SetInfoText", "", Text(36), Stretched(20, 14));
  // The panel's own list of slots decides how many buttons there are, and the cells narrow to fit.
  // The two arrays in Parts need at least as many elements, as at() checks each index.
  constexpr int kSlots = EquipmentPanel::kPanelSlots.size();
  for (int index = 0; index < kSlots; ++index) {
    const Placement cell = GridCell({kMargin, 396, kContentWidth, 116}, kSlots, index, 12);
    // Object names count from 1 and the arrays from 0, so "SlotButton1" is stored at index 0.
    Button& button = CreateButton(panel, Concat("SlotButton", index + 1), "", ButtonLook::Ink, cell);
    parts.selectedMarks.at(index) = &BuildSelectedMark(button.Object());
    // The button gets an empty caption and this text is added after the mark, so that the words
    // are drawn over the mark and not beneath it.
    CreateText(button.Object(), "Text", "装备", BoldText(38, Alignment::MiddleCenter, kWhite));
    parts.slotButtons.at(index) = &button;
  }
  BuildPiece(panel, parts);

  SceneObject& soul = CreateCard(panel, "SoulCard", TopLeft(kMargin, 892, kContentWidth, 120));
  // The right inset of 280 keeps the text off the soul button, which takes 220 + 16 = 236 pixels
  // from that edge.
  parts.compatibilityText = &CreateText(soul, "CompatibilityText", "", kHeading, Inset(28, 0, 280, 0));
  parts.soulButton =
      &CreateButton(soul, "SoulButton", "器魂", ButtonLook::Plain, Anchored({1, 0.5F}, {-16, 0}, {220, 88}));
  // This is the button's own caption, so writing to soulText changes the words on the button.
  parts.soulText = parts.soulButton->Caption();

  parts.upgradeCostText = &BuildCostCard(panel, "UpgradeCost", 0);
  parts.advanceCostText = &BuildCostCard(panel, "AdvanceCost", 1);
  const Rect buttons{kMargin, 1432, kContentWidth, kButtonHeight};
  parts.upgradeButton = &CreateButton(panel, "UpgradeButton", "升星", ButtonLook::Main, GridCell(buttons, 2, 0));
  parts.advanceButton = &CreateButton(panel, "AdvanceButton", "进升", ButtonLook::Ink, GridCell(buttons, 2, 1));
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1548, kContentWidth, 60));
  parts.equipmentSoulDialog = &BuildSoulDialog(frame.root);
  return frame.root.Add<EquipmentPanel>(parts, random);
}

}  // namespace Halvenor
