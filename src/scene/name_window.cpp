/*
 * Builds the naming screen: a game title and a picture on the backdrop, and a panel with the
 * input, a message line and the confirm button, all handed to the dialog component at the end.
 */
#include "scene/name_window.h"

#include "scene/window_kit.h"

namespace Halvenor {

using namespace Theme;
using namespace WindowKit;

CreateNameDialog& BuildCreateNameDialog(SceneObject& parent) {
  const Frame frame = CreateFrame(parent, "CreateNameDialog", "创建角色", {864, 572});
  // Nothing but the mountains lies behind it, so they need no veil.
  frame.root.Get<Image>()->SetColor(kTransparent);
  // Moves the panel alone; the title and the picture hang on the root and keep their places.
  frame.panel.SetPosition({0, -300});
  RuntimeUi::CreateText(frame.root, "GameTitleText", "青岚渺境", BoldText(168), TopRect(-150, 900, 220));
  CreateArt(frame.root, "Cultivator", "meditation", TopRect(-400, 576, 528));

  // From the panel's top, the input fills 192 to 296, the message 308 to 400 and the button 412 to
  // 516, out of 572.
  const CreateNameDialog::Parts parts{
      .nameInput = &CreateInput(frame.panel, "NameInput", "请输入名字（2-8个字）", {.limit = 24},
                                TopRect(-192, 720, kButtonHeight)),
      .confirmButton =
          &CreateButton(frame.panel, "ConfirmButton", "确定", ButtonLook::Main, TopRect(-412, 420, kButtonHeight), 48),
      .messageText = &RuntimeUi::CreateText(frame.panel, "MessageText", "", kStatus, TopRect(-308, 780, 92)),
  };
  return frame.root.Add<CreateNameDialog>(parts);
}

}  // namespace Halvenor
