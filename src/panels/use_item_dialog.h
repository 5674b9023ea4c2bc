#pragma once

#include "panels/quantity_picker.h"
#include "uikit/window.h"

namespace Halvenor {

/// Asks how many items of a stack to use.
class UseItemDialog : public Window {
 public:
  struct Parts {
    Label* titleText = nullptr;
    Label* itemText = nullptr;
    QuantityPicker::Parts quantity{};
    Button* useButton = nullptr;
    Button* cancelButton = nullptr;
  };

  UseItemDialog(SceneObject& object, const Parts& parts);

  /// The dialog stays open; its owner hides it.
  Event<std::int64_t> useConfirmed;

  void Show(std::string_view itemName, std::int64_t maxQuantity);

 private:
  void OnEnable() override;

  Parts parts_;
  QuantityPicker& picker_;
};

}  // namespace Halvenor
