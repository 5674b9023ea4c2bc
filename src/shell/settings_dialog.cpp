/*
 * Shows version, save code and status, and turns clicks into events that carry the typed text.
 * Show resets what belongs to one opening, OnEnable connects the buttons, and the owner answers
 * the events through the setters. The trimmed save code is kept apart from its label, so that
 * copying yields the bare code.
 */
#include "shell/settings_dialog.h"

#include "base/text.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

/// The first button of that name under `root`, depth first.
Button* FindChildButton(const SceneObject& root, std::string_view name) {
  // A child is tested before its own subtree. One that has the name but no button does not end the
  // search, which goes on below it.
  for (const auto& child : root.Children()) {
    Button* button = child->Name() == name ? child->Get<Button>() : nullptr;
    if (button == nullptr) button = FindChildButton(*child, name);
    if (button != nullptr) return button;
  }
  return nullptr;
}

void SetAllInteractable(std::initializer_list<Control*> controls, bool interactable) {
  for (Control* control : controls) SetInteractable(control, interactable);
}

}  // namespace

void SettingsDialog::Show(std::string_view saveCode, std::string_view status, Color statusColor) {
  SetActive(true);
  // Together with hiding the advanced section below, this makes each opening start locked, however
  // many taps the last one had.
  versionTapCount_ = 0;
  if (parts_.versionText != nullptr) {
    parts_.versionText->SetText("版本号 " + OrDefault(application_.Version(), "1.0.6"));
    parts_.versionText->Restyle().size = 40;
  }
  RuntimeUi::SetActive(parts_.advancedContentRoot, false);
  SetSaveCode(saveCode);
  SetStatus(status, statusColor);
}

void SettingsDialog::SetSaveCode(std::string_view saveCode) {
  // Trimmed before it is stored, so a code of nothing but blanks counts as not created, both in
  // the label and when copying.
  currentSaveCode_ = Trim(saveCode);
  SetText(parts_.saveCodeText, "存档码 " + OrDefault(currentSaveCode_, "未创建"));
}

void SettingsDialog::SetStatus(std::string_view status, Color color) const {
  SetText(parts_.statusText, status);
  SetColor(parts_.statusText, color);
}

void SettingsDialog::SetUploadInteractable(bool interactable) const {
  SetInteractable(parts_.uploadButton, interactable);
}

void SettingsDialog::SetRedeemInteractable(bool interactable) const {
  SetAllInteractable({parts_.redeemCodeInput, parts_.redeemButton}, interactable);
}

void SettingsDialog::SetRecoveryInteractable(bool interactable) const {
  SetAllInteractable({parts_.recoveryPasswordInput, parts_.setRecoveryPasswordButton}, interactable);
}

void SettingsDialog::SetDownloadInteractable(bool interactable) const {
  SetAllInteractable({parts_.downloadSaveCodeInput, parts_.downloadPasswordInput, parts_.downloadSaveButton},
                     interactable);
}

void SettingsDialog::ClearRedeemCode() const { SetText(parts_.redeemCodeInput, ""); }

// The save code typed for a download is left in place, as it is no password.
void SettingsDialog::ClearRecoveryInputs() const {
  SetText(parts_.recoveryPasswordInput, "");
  SetText(parts_.downloadPasswordInput, "");
}

void SettingsDialog::OnEnable() {
  // Two spellings of the object's name are accepted, tried in this order. A button given in the
  // parts or found earlier is kept.
  for (const char* name : {"CodeSavaCode", "CodeSaveCode"}) {
    if (parts_.copySaveCodeButton == nullptr) parts_.copySaveCodeButton = FindChildButton(Object(), name);
  }
  OnClick(parts_.versionButton, [this] { HandleVersionClicked(); });
  OnClick(parts_.uploadButton, [this] { uploadRequested.Raise(); });
  // The field is read inside the handler, at the click, so the event carries what stands there
  // then and not what stood there on enabling.
  OnClick(parts_.redeemButton, [this] { redeemRequested.Raise(GetText(parts_.redeemCodeInput)); });
  OnClick(parts_.setRecoveryPasswordButton,
          [this] { recoveryPasswordSetRequested.Raise(GetText(parts_.recoveryPasswordInput)); });
  OnClick(parts_.downloadSaveButton, [this] {
    saveDownloadRequested.Raise(GetText(parts_.downloadSaveCodeInput), GetText(parts_.downloadPasswordInput));
  });
  OnClick(parts_.copySaveCodeButton, [this] { HandleCopySaveCodeClicked(); });
  OnClick(parts_.closeButton, [this] { closeRequested.Raise(); });
}

void SettingsDialog::HandleVersionClicked() {
  // The count is raised before it is compared: tap 9,999 still returns, and tap 10,000 goes on.
  if (++versionTapCount_ < kVersionUnlockTapCount) return;
  // Counting starts over, so further taps do not reach the line below each time.
  versionTapCount_ = 0;
  RuntimeUi::SetActive(parts_.advancedContentRoot, true);
}

void SettingsDialog::HandleCopySaveCodeClicked() {
  // Without a code the clipboard keeps what it held, and the status says that there is none.
  if (!currentSaveCode_.empty()) application_.SetClipboard(currentSaveCode_);
  const bool copied = !currentSaveCode_.empty();
  SetStatus(copied ? "存档码已复制" : "存档码未创建", OutcomeColor(copied));
}

}  // namespace Halvenor
