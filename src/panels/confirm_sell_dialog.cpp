/*
 * Fills in a question and its title and opens as a modal; confirming only raises an event, while
 * cancel or a click outside hides it.
 */
#include "panels/confirm_sell_dialog.h"

#include "base/text.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {

ConfirmSellDialog::ConfirmSellDialog(SceneObject& object, const Parts& parts) : Window(object), parts_(parts) {
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

// The texts go in before activation, so the previous question is not what opens.
void ConfirmSellDialog::Show(std::string_view message, std::string_view title) {
  RuntimeUi::SetText(parts_.titleText, OrDefault(title, "确认"));
  RuntimeUi::SetText(parts_.messageText, message);
  SetActive(true);
}

void ConfirmSellDialog::OnEnable() {
  OnClick(parts_.confirmButton, [this] { confirmed.Raise(); });
  OnClick(parts_.cancelButton, [this] { Hide(); });
}

}  // namespace Halvenor
