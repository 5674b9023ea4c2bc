#pragma once

#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// The backpack's yes-or-no question, before selling all of an item or replacing a running boost.
class ConfirmSellDialog : public Window {
 public:
  struct Parts {
    Label* titleText = nullptr;
    Label* messageText = nullptr;
    Button* confirmButton = nullptr;
    Button* cancelButton = nullptr;
  };

  ConfirmSellDialog(SceneObject& object, const Parts& parts);

  /// The dialog stays open; its owner hides it.
  Event<> confirmed;

  void Show(std::string_view message, std::string_view title);

 private:
  void OnEnable() override;

  Parts parts_;
};

}  // namespace Halvenor
