/*
 * Fills in the message and the backup's path before the window opens, and passes the confirm click
 * on as an event.
 */
#include "shell/save_set_aside_dialog.h"

#include "uikit/path_fit.h"

namespace Halvenor {

void SaveSetAsideDialog::Show(const Path& backup) {
  RuntimeUi::SetText(parts_.messageText, kSaveSetAsideMessage);
  // Fitting needs the label itself, so a missing one is checked for here.
  if (parts_.pathText != nullptr) parts_.pathText->SetText(FitPath(backup.string(), *parts_.pathText));
  Object().BringToFront();
  SetActive(true);
}

void SaveSetAsideDialog::OnEnable() {
  OnClick(parts_.confirmButton, [this] { confirmed.Raise(); });
}

}  // namespace Halvenor
