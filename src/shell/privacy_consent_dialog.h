#pragma once

#include "shell/privacy_policy.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// Shows the privacy policy, in summary or in full, and asks for consent.
class PrivacyConsentDialog : public Window {
 public:
  struct Parts {
    ScrollView* scrollRect = nullptr;
    Label* contentText = nullptr;
    Label* messageText = nullptr;
    Button* acceptButton = nullptr;
    Button* rejectButton = nullptr;
    Button* openPolicyButton = nullptr;
  };

  /// Builds the whole dialog, hidden, in front of the other children of `parent`.
  static PrivacyConsentDialog& CreateDefault(SceneObject& parent, const DeveloperContacts& developer);

  PrivacyConsentDialog(SceneObject& object, const Parts& parts, const DeveloperContacts& developer)
      : Window(object), parts_(parts), fullPolicyText_(PrivacyPolicy::FullPolicyText(developer)) {}

  Event<> accepted;
  Event<> rejected;

  /// Opens on the summary, without a message.
  void Show();
  void SetMessage(std::string_view message) const;

 private:
  void OnEnable() override;
  void SetPolicyContent(bool full);

  Parts parts_;
  std::string fullPolicyText_;
  bool showingFullPolicy_ = false;
};

}  // namespace Halvenor
