/*
 * Shows inventory slots in a pool of cells that grows to the longest list so far. Fill binds the
 * slots to the first cells in order, and Highlight later finds a cell by the inventory index bound
 * to it.
 */
#include "panels/backpack_grid.h"

#include "base/text.h"

namespace Halvenor {

void BackpackGrid::Fill(std::vector<InventorySlotView> slots) {
  if (cellTemplate_ == nullptr || contentRoot_ == nullptr) return;
  while (cells_.size() < slots.size()) {
    cells_.push_back(cellTemplate_->Object().CopyUnder(*contentRoot_).Get<BackpackItemSlot>());
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetActive(i < slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The name is set first, because the next line moves the slot away.
    cells_[i]->Object().SetName(Concat("Item_", slots[i].itemId));
    cells_[i]->Bind(std::move(slots[i]), clicked_);
  }
}

void BackpackGrid::Highlight(std::optional<int> inventoryIndex) const {
  // An empty index equals no cell's index, so it clears the highlight.
  for (const BackpackItemSlot* cell : cells_) cell->SetSelected(cell->BoundSlot().index == inventoryIndex);
}

void BackpackGrid::ScrollToTop() const {
  if (contentRoot_ == nullptr) return;
  if (auto* view = contentRoot_->GetInParents<ScrollView>()) view->ScrollToTop();
}

}  // namespace Halvenor
