#pragma once

#include <string>

#include "platform/application.h"
#include "shell/floating_messages.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// Shows the version and the save code, and collects the four online requests. It raises them with the texts as typed
/// and does no online work itself.
class SettingsDialog : public Window {
 public:
  /// This many taps on the version, within one opening, show the advanced section.
  static constexpr int kVersionUnlockTapCount = 10'000;

  struct Parts {
    Button* versionButton = nullptr;
    Label* versionText = nullptr;
    SceneObject* advancedContentRoot = nullptr;
    Button* uploadButton = nullptr;
    InputField* redeemCodeInput = nullptr;
    Button* redeemButton = nullptr;
    InputField* recoveryPasswordInput = nullptr;
    Button* setRecoveryPasswordButton = nullptr;
    InputField* downloadSaveCodeInput = nullptr;
    InputField* downloadPasswordInput = nullptr;
    Button* downloadSaveButton = nullptr;
    /// Looked up by name when it is missing.
    Button* copySaveCodeButton = nullptr;
    Button* closeButton = nullptr;
    Label* saveCodeText = nullptr;
    Label* statusText = nullptr;
  };

  SettingsDialog(SceneObject& object, const Parts& parts, Application& application)
      : Window(object), parts_(parts), application_(application) {}

  Event<> uploadRequested;
  Event<std::string> redeemRequested;
  Event<std::string> recoveryPasswordSetRequested;
  /// The save code, then the password.
  Event<std::string, std::string> saveDownloadRequested;
  Event<> closeRequested;

  /// The status is written in `statusColor`, one of the floating messages' colours.
  void Show(std::string_view saveCode, std::string_view status, Color statusColor = kNeutralFloatingTextColor);
  void SetSaveCode(std::string_view saveCode);
  void SetStatus(std::string_view status, Color color = kNeutralFloatingTextColor) const;

  void SetUploadInteractable(bool interactable) const;
  void SetRedeemInteractable(bool interactable) const;
  void SetRecoveryInteractable(bool interactable) const;
  void SetDownloadInteractable(bool interactable) const;

  void ClearRedeemCode() const;

  /// Empties both password fields.
  void ClearRecoveryInputs() const;

 private:
  void OnEnable() override;
  void HandleVersionClicked();
  void HandleCopySaveCodeClicked();

  Parts parts_;
  Application& application_;
  int versionTapCount_ = 0;
  std::string currentSaveCode_;
};

}  // namespace Halvenor
