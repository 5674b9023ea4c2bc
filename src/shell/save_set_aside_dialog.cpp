#include "shell/save_set_aside_dialog.h"

namespace Halvenor {

void SaveSetAsideDialog::Show(const Path& backup) {
  RuntimeUi::SetText(parts_.messageText, kSaveSetAsideMessage);
  RuntimeUi::SetText(parts_.pathText, backup.string());
  Object().BringToFront();
  SetActive(true);
}

void SaveSetAsideDialog::OnEnable() {
  OnClick(parts_.confirmButton, [this] { confirmed.Raise(); });
}

}  // namespace Halvenor
