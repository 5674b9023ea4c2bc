/*
 * Keeps a chosen quantity between 1 and the slot's amount, whether it comes from the buttons or
 * from typing. Each change goes through SetQuantity, which clamps, rewrites the input and raises
 * the event.
 */
#include "panels/quantity_picker.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor {

void QuantityPicker::Reset(std::int64_t maxQuantity) {
  // At least 1, since std::clamp needs an upper bound no lower than its lower one.
  maxQuantity_ = std::max<std::int64_t>(1, maxQuantity);
  RuntimeUi::SetText(parts_.ownedText, Concat("当前格数量 ", FormatNumber(maxQuantity_)));
  SetQuantity(1);
}

std::int64_t QuantityPicker::Commit() {
  // Takes over typed text first; text that is no number counts as 1.
  if (parts_.quantityInput != nullptr) SetQuantity(ParseInteger(parts_.quantityInput->Text()).value_or(1));
  return currentQuantity_;
}

void QuantityPicker::OnEnable() {
  OnClick(parts_.minusButton, [this] { SetQuantity(currentQuantity_ - 1); });
  // Capped, so adding 1 can't overflow at the largest value.
  OnClick(parts_.plusButton, [this] { SetQuantity(AddCapped(currentQuantity_, 1)); });
  OnClick(parts_.maxButton, [this] { SetQuantity(maxQuantity_); });
  if (parts_.quantityInput != nullptr) Listen(parts_.quantityInput->editingEnded, [this] { Commit(); });
}

void QuantityPicker::SetQuantity(std::int64_t quantity) {
  currentQuantity_ = std::clamp<std::int64_t>(quantity, 1, maxQuantity_);
  RuntimeUi::SetText(parts_.quantityInput, Concat(currentQuantity_));
  changed.Raise(currentQuantity_);
}

}  // namespace Halvenor
