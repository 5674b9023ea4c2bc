#pragma once

#include <optional>
#include <vector>

#include "panels/backpack_item_slot.h"

namespace Halvenor {

/// The backpack's cells: copies of a template that are made when needed, then hidden and reused but never destroyed.
/// Without a template or a content root it shows nothing.
class BackpackGrid {
 public:
  BackpackGrid(BackpackItemSlot* cellTemplate, SceneObject* contentRoot, BackpackItemSlot::ClickHandler clicked)
      : cellTemplate_(cellTemplate), contentRoot_(contentRoot), clicked_(std::move(clicked)) {}

  /// Shows one cell for each slot, in that order.
  void Fill(std::vector<InventorySlotView> slots);
  /// Colours the cell of that inventory slot, and no other.
  void Highlight(std::optional<int> inventoryIndex) const;
  void ScrollToTop() const;

 private:
  BackpackItemSlot* cellTemplate_;
  SceneObject* contentRoot_;
  BackpackItemSlot::ClickHandler clicked_;
  /// In the order of the content root's children. Those in use come first.
  std::vector<BackpackItemSlot*> cells_;
};

}  // namespace Halvenor
