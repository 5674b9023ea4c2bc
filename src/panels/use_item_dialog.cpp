/*
 * Asks for a quantity through a picker added to its own object, and raises the committed number
 * without using the item itself.
 */
#include "panels/use_item_dialog.h"

#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {

UseItemDialog::UseItemDialog(SceneObject& object, const Parts& parts)
    : Window(object), parts_(parts), picker_(object.Add<QuantityPicker>(parts.quantity)) {
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

void UseItemDialog::Show(std::string_view itemName, std::int64_t maxQuantity) {
  RuntimeUi::SetText(parts_.titleText, "使用物品");
  RuntimeUi::SetText(parts_.itemText, itemName);
  SetActive(true);
  picker_.Reset(maxQuantity);
}

void UseItemDialog::OnEnable() {
  // Commit takes in a number that is still being typed, so no separate confirmation of the field
  // is needed.
  OnClick(parts_.useButton, [this] { useConfirmed.Raise(picker_.Commit()); });
  OnClick(parts_.cancelButton, [this] { Hide(); });
}

}  // namespace Halvenor
