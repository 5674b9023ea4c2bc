/*
 * Shows one inventory slot and reports clicks on it. The constructor finds the parts and hooks the
 * button, while Bind replaces the data, the handler and the texts together, so a reused cell
 * reports what it now shows.
 */
#include "panels/backpack_item_slot.h"

#include "base/number_format.h"
#include "catalog/inventory_rule_service.h"

namespace Halvenor {
namespace {

// Decides when the count is left blank: one skill book shows no number, two show 2, and one of
// another tool shows 1.
bool IsSingleSkillBook(const InventorySlotView& slot) {
  return slot.category == InventoryCategory::Tool && slot.quantity <= 1 &&
         InventoryRuleService::TryGetSkillBookInfo(slot.itemId);
}

}  // namespace

BackpackItemSlot::BackpackItemSlot(SceneObject& object)
    : Component(object),
      background_(object.Get<Image>()),
      nameText_(object.Find<Label>("NameText")),
      quantityText_(object.Find<Label>("QuantityText")) {
  if (auto* button = object.Get<Button>()) button->SetAction([this] { HandleClick(); });
}

void BackpackItemSlot::Bind(InventorySlotView slot, ClickHandler clicked) {
  boundSlot_ = std::move(slot);
  clicked_ = std::move(clicked);
  RuntimeUi::SetText(nameText_, boundSlot_.displayName);
  RuntimeUi::SetText(quantityText_, IsSingleSkillBook(boundSlot_) ? "" : FormatNumber(boundSlot_.quantity));
}

void BackpackItemSlot::SetSelected(bool selected) const {
  RuntimeUi::SetColor(background_, selected ? kSelectedColor : kNormalColor);
}

void BackpackItemSlot::HandleClick() const {
  // The handler is empty until the first Bind, and calling an empty std::function throws.
  if (boundSlot_.IsOccupied() && clicked_) clicked_(boundSlot_);
}

}  // namespace Halvenor
