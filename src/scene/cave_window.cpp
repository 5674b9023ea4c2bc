/*
 * Builds the cave window as a column of four cards with a claim button and a status line below,
 * and a dialog for the spirit on top. One Parts value is filled along the way, each label or
 * button being stored as it is made. The dialog's component comes before the panel's, since the
 * panel receives a pointer to it.
 */
#include "scene/cave_window.h"

#include "scene/reroll_dialog_frame.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

CavePanel& BuildCavePanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "CavePanel", "洞府", {kPanelWidth, 1724});
  SceneObject& panel = frame.panel;
  CavePanel::Parts parts{.closeButton = &CreateCloseButton(frame)};

  SceneObject& spirit = CreateCard(panel, "SpiritCard", TopLeft(kMargin, kContentTop, kContentWidth, 240));
  CreateArt(spirit, "Icon", "icon_cave", TopLeft(28, 36, 168, 168), kIndigo);
  parts.baseRewardText =
      &CreateText(spirit, "BaseRewardText", "", Text(36, Alignment::MiddleLeft), TopLeft(228, 16, 360, 208));
  // The rate and the button share the right-hand column: 28 to 116 and 124 to 212, which leaves 28
  // pixels under the button in a card 240 high.
  parts.spiritRateText = &CreateText(spirit, "SpiritRateText", "", BoldText(64), TopLeft(616, 28, 220, 88));
  parts.spiritButton = &CreateButton(spirit, "SpiritButton", "精灵", ButtonLook::Plain, TopLeft(616, 124, 220, 88));

  SceneObject& pool = CreateCard(panel, "PoolCard", TopLeft(kMargin, 432, kContentWidth, 340));
  parts.materialPoolText =
      &CreateText(pool, "MaterialPoolText", "", Text(32, Alignment::MiddleLeft, kSoftInk), Stretched(28, 16));

  SceneObject& preview = CreateCard(panel, "PreviewCard", TopLeft(kMargin, 796, kContentWidth, 248));
  // Darkens this card to set it apart from its neighbours. It relies on CreateCard putting an
  // Image on the card's own object.
  preview.Get<Image>()->SetColor(kShadedPaper);
  parts.previewText = &CreateText(preview, "PreviewText", "", BoldText(44), Stretched(28, 16));

  SceneObject& result = CreateCard(panel, "ResultCard", TopLeft(kMargin, 1068, kContentWidth, 428));
  CreateCardRidge(result);
  CreateText(result, "HeadingText", "领取明细", kHeading, TopLeft(28, 14, 400, 64));
  // The text begins at 84, just clear of the heading, which ends at 14 + 64 = 78.
  parts.resultText = &CreateScrollingText(result, "ResultText", 32, Inset(28, 84, 12, 16));

  parts.claimButton =
      &CreateButton(panel, "ClaimButton", "领取", ButtonLook::Main, TopRect(-1520, 520, kButtonHeight), 48);
  parts.statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-1640, kContentWidth, 60));

  const auto dialog = BuildRerollDialogFrame(frame.root, "CaveSpiritDialog", "精灵", TopRect(-138, 620, 54), 376);
  parts.caveSpiritDialog = &dialog.frame.root.Add<CaveSpiritDialog>(dialog.parts);
  return frame.root.Add<CavePanel>(parts, random);
}

}  // namespace Halvenor
