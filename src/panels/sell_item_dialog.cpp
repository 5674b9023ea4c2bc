/*
 * Opens on one item and its unit price, and recomputes the expected proceeds each time the picker
 * reports a quantity. Confirming raises the quantity and sells nothing itself.
 */
#include "panels/sell_item_dialog.h"

#include "base/arithmetic.h"
#include "base/number_format.h"
#include "base/text.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {

using namespace RuntimeUi;

SellItemDialog::SellItemDialog(SceneObject& object, const Parts& parts)
    : Window(object), parts_(parts), picker_(object.Add<QuantityPicker>(parts.quantity)) {
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

void SellItemDialog::Show(std::string_view itemName, std::int64_t unitPrice, std::int64_t maxQuantity) {
  // Stored before the picker is reset, because a `changed` raised by the reset makes ShowTotal
  // multiply by this price.
  unitPrice_ = NonNegative(unitPrice);
  SetText(parts_.titleText, "出售物品");
  SetText(parts_.itemText, itemName);
  SetText(parts_.priceText, Concat("单价 ", FormatNumber(unitPrice_)));
  SetActive(true);
  picker_.Reset(maxQuantity);
}

void SellItemDialog::OnEnable() {
  Listen(picker_.changed, [this](std::int64_t quantity) { ShowTotal(quantity); });
  // Commit first takes in what is still being typed, so the event carries that number.
  OnClick(parts_.sellButton, [this] { sellConfirmed.Raise(picker_.Commit()); });
  OnClick(parts_.cancelButton, [this] { Hide(); });
}

void SellItemDialog::ShowTotal(std::int64_t quantity) const {
  SetText(parts_.totalText, Concat("预计获得 ", FormatNumber(MultiplyCapped(quantity, unitPrice_)), "晶石"));
}

}  // namespace Halvenor
