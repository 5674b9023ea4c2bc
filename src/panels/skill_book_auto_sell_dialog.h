#pragma once

#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// Asks whether to sell skill books automatically, and below which training rate.
class SkillBookAutoSellDialog : public Window {
 public:
  /// Builds the dialog, hidden, over all of `owner`.
  static SkillBookAutoSellDialog& Create(SceneObject& owner);
  SkillBookAutoSellDialog(SceneObject& object, SceneObject& panel);

  /// Carries the switch and a threshold from 1 to 100. The dialog stays open; its owner hides it.
  Event<bool, int> saveRequested;

  void Show(bool enabled, int threshold);
  void SetMessage(std::string_view message) { messageText_.SetText(message); }

 private:
  void OnEnable() override;
  void HandleSaveClicked();

  InputField& thresholdInput_;
  Toggle& autoSellToggle_;
  Label& messageText_;
  Button& cancelButton_;
  Button& confirmButton_;
};

}  // namespace Halvenor
