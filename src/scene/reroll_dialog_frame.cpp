#include "scene/reroll_dialog_frame.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

RerollDialogFrame BuildRerollDialogFrame(SceneObject& window, std::string name, std::string_view title,
                                         const Placement& rate, float buttonsTop) {
  // The dialogs put their lower texts at fixed places, so a low header is what makes room for the rate.
  const Frame frame = CreateFrame(window, std::move(name), title, {760, buttonsTop + kButtonHeight + kMargin}, 112);
  // Below the floating messages, which would otherwise cover each new rate.
  frame.panel.SetPosition({0, -100});
  const Rect buttons{70, buttonsTop, 620, kButtonHeight};
  return {
      frame,
      {.rateText = &CreateText(frame.panel, "RateText", "", BoldText(42), rate),
       .costText = &CreateText(frame.panel, "CostText", "", Text(34), TopRect(122 - buttonsTop, 620, 54)),
       .statusText = &CreateText(frame.panel, "StatusText", "", kStatus, TopRect(64 - buttonsTop, 620, 48)),
       .rerollButton = &CreateButton(frame.panel, "RerollButton", "洗练", ButtonLook::Main, GridCell(buttons, 2, 1)),
       .closeButton = &CreateButton(frame.panel, "CloseButton", "关闭", ButtonLook::Plain, GridCell(buttons, 2, 0))}};
}

}  // namespace Halvenor
