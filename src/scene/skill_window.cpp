/*
 * Builds the skill window and the book spirit dialog that lies over it. From the top come the
 * spirit button, a grid of skill slots, a detail card, the destroy button and a status line. The
 * dialog hangs on the window's root and gets its component before the panel does, because the
 * panel takes a pointer to it among its parts.
 */
#include "scene/skill_window.h"

#include "base/text.h"
#include "scene/reroll_dialog_frame.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

void BuildDetail(SceneObject& panel, SkillPanel::Parts& parts) {
  SceneObject& card = CreateCard(panel, "DetailCard", TopLeft(kMargin, 844, kContentWidth, 652));
  CreateCardRidge(card);
  CreateArt(card, "Icon", "icon_skill", TopLeft(24, 22, 72, 72), kIndigo);
  parts.skillNameText =
      &CreateText(card, "SkillNameText", "", BoldText(52, Alignment::MiddleLeft), TopLeft(108, 18, 700, 80));
  // Split into three cells without a gap; the texts align left, centre and right.
  const Rect row{28, 104, kContentWidth - 56, 56};
  parts.rankText = &CreateText(card, "RankText", "", Text(36, Alignment::MiddleLeft), GridCell(row, 3, 0, 0));
  parts.trainingRateText = &CreateText(card, "TrainingRateText", "", Text(36), GridCell(row, 3, 1, 0));
  parts.trainingProgressText =
      &CreateText(card, "TrainingProgressText", "", Text(36, Alignment::MiddleRight), GridCell(row, 3, 2, 0));
  CreateRule(card, TopLeft(row.x, 172, row.width, 2));
  // The right inset is only 12 because a scrolling text keeps another 16 free, which makes 28 as
  // on the left.
  parts.effectText = &CreateScrollingText(card, "EffectText", 40, Inset(28, 192, 12, 16));
}

}  // namespace

SkillPanel& BuildSkillPanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "SkillPanel", "功法", {kPanelWidth, 1724});
  SceneObject& panel = frame.panel;
  SkillPanel::Parts parts{.closeButton = &CreateCloseButton(frame)};
  parts.spiritButton = &CreateButton(panel, "SpiritButton", "书灵", ButtonLook::Main,
                                     TopRect(-kContentTop, kContentWidth, kButtonHeight));
  // The button's own caption doubles as the label for the release rate.
  parts.releaseRateText = parts.spiritButton->Caption();
  for (int index = 0; SkillPanel::Slot & slot : parts.slots) {
    // Worked out before `++index`, so cells count from 0 while names and numbers count from 1.
    // Inside the call below it would not do, as arguments have no fixed order. Five lines end at
    // 296 + 5 * 108 - 16 = 820, which is 24 above the detail card.
    const Placement cell = GridCell({kMargin, 296, kContentWidth, 92}, 2, index, 16);
    slot.button = &CreateButton(panel, Concat("SlotButton", ++index), "功法", ButtonLook::Plain, cell, 40);
    slot.text = slot.button->Caption();
    CreateText(slot.button->Object(), "NumberText", Concat(index), kNote, TopLeft(20, 0, 48, 92));
  }
  BuildDetail(panel, parts);
  parts.destroyButton =
      &CreateButton(panel, "DestroyButton", "销毁", ButtonLook::Plain, TopRect(-1520, 320, kButtonHeight));
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1640, kContentWidth, 60));

  // With the buttons at 384, the rate takes 140 to 252, the cost 262 to 316 and the status 320 to
  // 368.
  const auto dialog = BuildRerollDialogFrame(frame.root, "BookSpiritDialog", "书灵", TopRect(-140, 620, 112), 384);
  parts.bookSpiritDialog = &dialog.frame.root.Add<BookSpiritDialog>(dialog.parts);
  return frame.root.Add<SkillPanel>(parts, random);
}

}  // namespace Halvenor
