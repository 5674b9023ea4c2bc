#include "scene/save_set_aside_window.h"

#include "scene/window_kit.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

SaveSetAsideDialog& BuildSaveSetAsideDialog(SceneObject& parent) {
  constexpr float kPadding = 28;
  const Frame frame = CreateFrame(parent, "SaveSetAsideDialog", "存档备份", {kPanelWidth, 900});
  SaveSetAsideDialog::Parts parts{
      .messageText = &CreateText(frame.panel, "MessageText", "", BoldText(42),
                                 TopLeft(kMargin, kContentTop + kGap, kContentWidth, 120)),
  };

  SceneObject& card = CreateCard(frame.panel, "BackupCard", TopLeft(kMargin, 336, kContentWidth, 360));
  CreateText(card, "HeadingText", "备份所在的文件夹", kNote, TopLeft(kPadding, 16, kContentWidth - 2 * kPadding, 56));
  // A path breaks after its slashes and dashes, or else where a line is full, and shrinks to two thirds as it grows:
  // at that size the card holds about 375 characters, and the dialog gives up the middle of a longer one.
  TextStyle path = Text(36, Alignment::UpperLeft);
  path.bestFitMinSize = 24;
  path.richText = false;
  parts.pathText = &CreateText(card, "PathText", "", path, Inset(kPadding, 84, kPadding, 20));
  parts.confirmButton = &CreateButton(frame.panel, "ConfirmButton", "确定", ButtonLook::Main,
                                      Anchored({0.5F, 0}, {0, kMargin}, {420, kButtonHeight}), 48);
  return frame.root.Add<SaveSetAsideDialog>(parts);
}

}  // namespace Halvenor
