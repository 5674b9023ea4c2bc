#pragma once

#include <cstdint>

#include "uikit/runtime_ui.h"

namespace Halvenor {

/// Chooses how many items of a stack to take, from one to all, with three buttons or by typing.
class QuantityPicker : public Component {
 public:
  struct Parts {
    Label* ownedText = nullptr;
    InputField* quantityInput = nullptr;
    Button* minusButton = nullptr;
    Button* plusButton = nullptr;
    Button* maxButton = nullptr;
  };

  QuantityPicker(SceneObject& object, const Parts& parts) : Component(object), parts_(parts) {}

  Event<std::int64_t> changed;

  /// Starts again at one of `maxQuantity`.
  void Reset(std::int64_t maxQuantity);
  /// Takes in what has been typed, and gives the quantity. Anything but a number counts as one.
  std::int64_t Commit();

 private:
  void OnEnable() override;
  void SetQuantity(std::int64_t quantity);

  Parts parts_;
  std::int64_t maxQuantity_ = 1;
  std::int64_t currentQuantity_ = 1;
};

}  // namespace Halvenor
