#pragma once

#include "panels/quantity_picker.h"
#include "uikit/window.h"

namespace Halvenor {

/// Asks how many items of a stack to sell, and shows what they will fetch.
class SellItemDialog : public Window {
 public:
  struct Parts {
    Label* titleText = nullptr;
    Label* itemText = nullptr;
    Label* priceText = nullptr;
    Label* totalText = nullptr;
    QuantityPicker::Parts quantity{};
    Button* sellButton = nullptr;
    Button* cancelButton = nullptr;
  };

  SellItemDialog(SceneObject& object, const Parts& parts);

  /// The dialog stays open; its owner hides it.
  Event<std::int64_t> sellConfirmed;

  void Show(std::string_view itemName, std::int64_t unitPrice, std::int64_t maxQuantity);

 private:
  void OnEnable() override;
  void ShowTotal(std::int64_t quantity) const;

  Parts parts_;
  QuantityPicker& picker_;
  std::int64_t unitPrice_ = 0;
};

}  // namespace Halvenor
