#pragma once

#include <string>

#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// Asks for the character's name. It checks nothing itself.
class CreateNameDialog : public Window {
 public:
  struct Parts {
    InputField* nameInput = nullptr;
    Button* confirmButton = nullptr;
    Label* messageText = nullptr;
  };

  CreateNameDialog(SceneObject& object, const Parts& parts) : Window(object), parts_(parts) {}

  /// The name as typed, on the confirm button or on Enter.
  Event<std::string> createRequested;

  /// Opens with an empty field that has the keyboard.
  void Show(std::string_view message);
  void SetMessage(std::string_view message) const;

 private:
  void OnEnable() override;

  Parts parts_;
};

}  // namespace Halvenor
