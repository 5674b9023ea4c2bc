#pragma once

#include <functional>

#include "catalog/inventory_item.h"
#include "uikit/runtime_ui.h"

namespace Halvenor {

/// One cell of the backpack. It uses its object's image and button and the labels "NameText" and "QuantityText" under
/// it, any of which may be missing, and it goes along when the object is copied.
class BackpackItemSlot : public Component {
 public:
  static constexpr Color kNormalColor{0.96F, 0.96F, 0.92F};
  static constexpr Color kSelectedColor{0.72F, 1, 0.72F};

  using ClickHandler = std::function<void(const InventorySlotView&)>;

  explicit BackpackItemSlot(SceneObject& object);

  void Bind(InventorySlotView slot, ClickHandler clicked);
  const InventorySlotView& BoundSlot() const { return boundSlot_; }
  void SetSelected(bool selected) const;

 private:
  void CopyTo(SceneObject& copy) const override { copy.Add<BackpackItemSlot>(); }
  void HandleClick() const;

  Image* background_;
  Label* nameText_;
  Label* quantityText_;
  InventorySlotView boundSlot_;
  ClickHandler clicked_;
};

}  // namespace Halvenor
