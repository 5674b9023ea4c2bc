#pragma once

#include <functional>
#include <optional>
#include <string>

#include "catalog/skill_config.h"
#include "economy/inventory_sell_service.h"
#include "panels/backpack_action_row.h"
#include "panels/backpack_grid.h"
#include "panels/confirm_sell_dialog.h"
#include "panels/sell_item_dialog.h"
#include "panels/skill_book_auto_sell_dialog.h"
#include "panels/use_item_dialog.h"

namespace Halvenor {

/// The inventory, one category at a time. It sells items itself, and asks its listener to use them.
class BackpackPanel : public Window {
 public:
  struct Tab {
    Button* button = nullptr;
    /// Shown while the tab is open.
    SceneObject* openMark = nullptr;
  };

  struct Parts {
    EnumArray<InventoryCategory, Tab, 3> tabs{};
    Button* closeButton = nullptr;
    Button* sellAllButton = nullptr;
    Button* sellButton = nullptr;
    Button* useButton = nullptr;
    BackpackItemSlot* itemSlotTemplate = nullptr;
    SceneObject* itemContentRoot = nullptr;
    Label* emptyText = nullptr;
    Label* descriptionText = nullptr;
    SellItemDialog* sellItemDialog = nullptr;
    ConfirmSellDialog* confirmSellDialog = nullptr;
    UseItemDialog* useItemDialog = nullptr;
  };

  BackpackPanel(SceneObject& object, const Parts& parts);

  Event<InventorySlotView, std::int64_t> useRequested;
  /// The player has agreed to what `ShowUseReplacementConfirmation` asked.
  Event<InventorySlotView, std::int64_t> useReplacementConfirmed;
  /// A refusal, to be shown as a floating message.
  Event<std::string> statusRequested;
  /// Raised for failed sales too.
  Event<InventorySellResult> sellCompleted;
  /// The settings have been written to the state, and books may have been sold. Carries the message to show.
  Event<std::string> skillBookAutoSellSettingsChanged;

  /// Drops the selection and any open question, which belong to the state bound before.
  void Bind(PlayerState& state, const SkillConfig& skills);
  /// Opens on the materials, with nothing selected.
  void Show();
  void Hide() override;
  void Refresh() override;

  /// Asks before a card replaces a running boost.
  void ShowUseReplacementConfirmation(std::string_view message, const InventorySlotView& slot, std::int64_t quantity);

 private:
  struct Offer {
    InventorySlotView slot;
    std::int64_t unitPrice;
  };

  void OnEnable() override;
  void ListenToDialogs();
  void SelectTab(InventoryCategory category);
  void RefreshTabs() const;
  void RefreshSelection() const;
  void HideSellDialogs();
  void Ask(std::string_view message, std::string_view title, std::function<void()> onConfirmed);
  void HandleConfirmed();

  /// What the selected inventory slot holds now, whichever tab that belongs to.
  std::optional<InventorySlotView> TryGetSlotAtSelection() const;
  std::optional<InventorySlotView> TryGetSelectedSlot() const;

  void HandleUseClicked() const;
  void HandleUseConfirmed(std::int64_t quantity) const;

  /// The selected stack and its price. When it cannot be sold, the player is told why.
  std::optional<Offer> RequestOffer() const;
  void HandleSellClicked() const;
  void HandleSellConfirmed(std::int64_t quantity);
  void HandleSellAllClicked();
  void SellAll(const InventorySlotView& slot);
  void HandleAutoSellClicked();
  void SaveAutoSellSettings(bool enabled, int threshold);

  Parts parts_;
  BackpackGrid grid_;
  BackpackActionRow actionRow_;
  SkillBookAutoSellDialog& autoSellDialog_;
  PlayerState* state_ = nullptr;
  const SkillConfig* skills_ = nullptr;
  InventoryCategory selectedCategory_ = InventoryCategory::Material;
  std::optional<int> selectedInventoryIndex_;
  /// What a yes in the confirmation dialog does.
  std::function<void()> onConfirmed_;
};

}  // namespace Halvenor
