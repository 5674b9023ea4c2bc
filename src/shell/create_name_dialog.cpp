/*
 * Resets and focuses the name field on Show, then hands the typed text to createRequested on a
 * click or a submit; it never closes itself.
 */
#include "shell/create_name_dialog.h"

namespace Halvenor {

void CreateNameDialog::Show(std::string_view message) {
  SetActive(true);
  if (parts_.nameInput != nullptr) {
    // The same dialog is shown again for a later attempt, so earlier text would otherwise still
    // stand here.
    parts_.nameInput->SetText("");
    parts_.nameInput->Focus();
  }
  SetMessage(message);
}

void CreateNameDialog::SetMessage(std::string_view message) const { RuntimeUi::SetText(parts_.messageText, message); }

void CreateNameDialog::OnEnable() {
  const auto confirm = [this] {
    createRequested.Raise(RuntimeUi::GetText(parts_.nameInput));
    // A refused name leaves the dialog open, ready to be corrected.
    if (parts_.nameInput != nullptr) parts_.nameInput->Focus();
  };
  OnClick(parts_.confirmButton, confirm);
  if (parts_.nameInput != nullptr) Listen(parts_.nameInput->submitted, confirm);
}

}  // namespace Halvenor
