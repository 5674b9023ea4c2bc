/*
 * Runs the backpack window: its tabs, the selection, and the selling and using of items. A clicked
 * cell stores its inventory index, and the handlers look that index up again when they act, so
 * they see what the slot holds at that moment. Sales change the bound state here and end in
 * sellCompleted, while use is handed on through useRequested. Questions share one dialog and one
 * pending action, onConfirmed_, which Ask sets and HideSellDialogs drops.
 */
#include "panels/backpack_panel.h"

#include <array>
#include <utility>

#include "base/number_format.h"
#include "base/text.h"
#include "economy/lottery_package_service.h"
#include "panels/backpack_order.h"
#include "panels/item_descriptions.h"
#include "state/cultivation_boost_service.h"

namespace Halvenor {
namespace {

constexpr std::array kTabCategories{InventoryCategory::Tool, InventoryCategory::Material, InventoryCategory::Herb};
constexpr const char* kSelectItemMessage = "请选择物品";

// Decides whether the quantity dialog is worth opening. A single card, or a stack of another kind
// of tool, is used one at a time without it.
bool CanUseSeveral(const InventorySlotView& slot) {
  return slot.quantity > 1 &&
         (LotteryPackageService::IsLotteryPackage(slot.itemId) || CultivationBoostService::IsBoostCard(slot.itemId));
}

std::string BuildAutoSellEnabledMessage(const InventorySellResult& sale) {
  if (!sale.Succeeded()) return "功法自动出售已开启，暂无符合条件的功法书";
  return Concat("功法自动出售已开启，已出售 ", FormatNumber(sale.quantity), " 本，获得 ",
                FormatNumber(sale.crystalsGained), " 晶石");
}

}  // namespace

// The grid's click handler captures this panel, so the panel must stay at its address while cells
// can be clicked.
BackpackPanel::BackpackPanel(SceneObject& object, const Parts& parts)
    : Window(object),
      parts_(parts),
      grid_(parts.itemSlotTemplate, parts.itemContentRoot,
            [this](const InventorySlotView& slot) {
              selectedInventoryIndex_ = slot.index;
              RefreshSelection();
            }),
      actionRow_(parts.sellAllButton, parts.sellButton, parts.useButton),
      autoSellDialog_(SkillBookAutoSellDialog::Create(object)) {}

void BackpackPanel::Bind(PlayerState& state, const SkillConfig& skills) {
  state_ = &state;
  skills_ = &skills;
  SelectTab(selectedCategory_);
}

void BackpackPanel::Show() {
  // Done before the window becomes active: SelectTab skips the refresh while it is hidden, and
  // OnEnable draws the chosen tab.
  SelectTab(InventoryCategory::Material);
  SetActive(true);
}

void BackpackPanel::Hide() {
  HideSellDialogs();
  Window::Hide();
}

void BackpackPanel::Refresh() {
  RefreshTabs();
  actionRow_.Refresh(selectedCategory_ == InventoryCategory::Tool,
                     state_ != nullptr && state_->skills.AutoSellSkillBooksEnabled());

  std::vector<InventorySlotView> slots;
  if (state_ != nullptr) slots = ListBackpackTab(state_->inventory, selectedCategory_);
  RuntimeUi::SetText(parts_.emptyText, InventoryRuleService::GetEmptyCategoryMessage(selectedCategory_));
  // Must read `slots` before the grid takes it by move. Without a state the list is empty, so this
  // message shows.
  RuntimeUi::SetActive(parts_.emptyText, slots.empty());
  grid_.Fill(std::move(slots));
  RefreshSelection();
}

void BackpackPanel::ShowUseReplacementConfirmation(std::string_view message, const InventorySlotView& slot,
                                                   std::int64_t quantity) {
  // The slot is captured by value, because the answer comes after this call has returned.
  Ask(message, "确认替换",
      [this, slot, quantity] { useReplacementConfirmed.Raise(slot, slot.LimitQuantity(quantity)); });
}

void BackpackPanel::OnEnable() {
  for (const InventoryCategory category : kTabCategories) {
    OnClick(parts_.tabs[category].button, [this, category] { SelectTab(category); });
  }
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.useButton, [this] { HandleUseClicked(); });
  OnClick(parts_.sellButton, [this] { HandleSellClicked(); });
  OnClick(parts_.sellAllButton, [this] { HandleSellAllClicked(); });
  OnClick(actionRow_.AutoSellButton(), [this] { HandleAutoSellClicked(); });
  ListenToDialogs();
  Refresh();
}

void BackpackPanel::ListenToDialogs() {
  if (parts_.useItemDialog != nullptr) {
    Listen(parts_.useItemDialog->useConfirmed, [this](std::int64_t quantity) { HandleUseConfirmed(quantity); });
  }
  if (parts_.sellItemDialog != nullptr) {
    Listen(parts_.sellItemDialog->sellConfirmed, [this](std::int64_t quantity) { HandleSellConfirmed(quantity); });
  }
  if (parts_.confirmSellDialog != nullptr) Listen(parts_.confirmSellDialog->confirmed, [this] { HandleConfirmed(); });
  Listen(autoSellDialog_.saveRequested,
         [this](bool enabled, int threshold) { SaveAutoSellSettings(enabled, threshold); });
}

void BackpackPanel::SelectTab(InventoryCategory category) {
  selectedCategory_ = category;
  selectedInventoryIndex_.reset();
  HideSellDialogs();
  grid_.ScrollToTop();
  // Bind can come here while the window is hidden. The cells are then left alone until OnEnable
  // refreshes them.
  if (IsVisible()) Refresh();
}

void BackpackPanel::RefreshTabs() const {
  for (const InventoryCategory category : kTabCategories) {
    const Tab& tab = parts_.tabs[category];
    RuntimeUi::SetActive(tab.openMark, category == selectedCategory_);
    if (tab.button == nullptr) continue;
    RuntimeUi::SetButtonText(tab.button, InventoryRuleService::GetCategoryDisplayName(category));
    RuntimeUi::SetColor(tab.button->Caption(), kWhite);
  }
}

void BackpackPanel::RefreshSelection() const {
  const auto slot = TryGetSelectedSlot();
  grid_.Highlight(selectedInventoryIndex_);
  RuntimeUi::SetText(parts_.descriptionText, slot ? BuildItemDescription(*slot, skills_) : "");
}

// Forgets the pending action along with the dialogs, so that a later yes cannot carry out a
// question that was dropped.
void BackpackPanel::HideSellDialogs() {
  RuntimeUi::SetActive(parts_.sellItemDialog, false);
  RuntimeUi::SetActive(parts_.confirmSellDialog, false);
  RuntimeUi::SetActive(parts_.useItemDialog, false);
  autoSellDialog_.Hide();
  onConfirmed_ = nullptr;
}

void BackpackPanel::Ask(std::string_view message, std::string_view title, std::function<void()> onConfirmed) {
  // A question about a boost waits for the server, and the player may have opened another dialog by then.
  HideSellDialogs();
  // Has to follow HideSellDialogs, which would clear it.
  onConfirmed_ = std::move(onConfirmed);
  if (parts_.confirmSellDialog != nullptr) parts_.confirmSellDialog->Show(message, title);
}

void BackpackPanel::HandleConfirmed() {
  // Taken out first, because HideSellDialogs clears the member. The local copy also keeps the
  // captured values alive while the action runs, even if that action asks a new question. It runs
  // last so that a dialog it opens stays open.
  const auto action = std::exchange(onConfirmed_, nullptr);
  HideSellDialogs();
  if (action) action();
}

std::optional<InventorySlotView> BackpackPanel::TryGetSlotAtSelection() const {
  if (state_ == nullptr || !selectedInventoryIndex_) return std::nullopt;
  return state_->inventory.TryGetInventorySlot(*selectedInventoryIndex_);
}

std::optional<InventorySlotView> BackpackPanel::TryGetSelectedSlot() const {
  auto slot = TryGetSlotAtSelection();
  // The slot may have been refilled since the click. If index 5 held a herb and now holds a tool,
  // the herb tab treats it as no selection.
  if (slot && slot->category != selectedCategory_) slot.reset();
  return slot;
}

void BackpackPanel::HandleUseClicked() const {
  const auto slot = TryGetSlotAtSelection();
  if (!slot) {
    statusRequested.Raise(kSelectItemMessage);
  } else if (slot->category != InventoryCategory::Tool) {
    statusRequested.Raise("该物品暂时不能使用");
  } else if (CanUseSeveral(*slot) && parts_.useItemDialog != nullptr) {
    parts_.useItemDialog->Show(slot->displayName, slot->quantity);
  } else {
    useRequested.Raise(*slot, 1);
  }
}

void BackpackPanel::HandleUseConfirmed(std::int64_t quantity) const {
  parts_.useItemDialog->Hide();
  // Looks the stack up again, since it may have shrunk or gone while the dialog was open, and
  // limits the quantity by the slot as it is now.
  if (const auto slot = TryGetSlotAtSelection(); slot && slot->category == InventoryCategory::Tool) {
    useRequested.Raise(*slot, slot->LimitQuantity(quantity));
  } else {
    statusRequested.Raise(kSelectItemMessage);
  }
}

std::optional<BackpackPanel::Offer> BackpackPanel::RequestOffer() const {
  const auto slot = TryGetSelectedSlot();
  const auto price = slot ? InventorySellService::TryGetUnitPrice(slot->category, slot->itemId) : std::nullopt;
  if (slot && price) return Offer{.slot = *slot, .unitPrice = *price};
  // A slot that gets here has no price. No slot means that nothing is selected.
  statusRequested.Raise(slot ? "该物品不可出售" : kSelectItemMessage);
  return std::nullopt;
}

void BackpackPanel::HandleSellClicked() const {
  const auto offer = RequestOffer();
  if (!offer || parts_.sellItemDialog == nullptr) return;
  parts_.sellItemDialog->Show(offer->slot.displayName, offer->unitPrice, offer->slot.quantity);
}

void BackpackPanel::HandleSellConfirmed(std::int64_t quantity) {
  parts_.sellItemDialog->Hide();
  InventorySellResult result;
  // Without a state or a selection the default result stays, and it is still raised below.
  if (state_ != nullptr && selectedInventoryIndex_) {
    result = InventorySellService::TrySellSlot(*state_, *selectedInventoryIndex_, quantity);
  }
  // After selling 5 of 8 the slot keeps 3 and stays selected. Once it is empty or holds another
  // category, the index is dropped before the refresh draws it.
  if (!TryGetSelectedSlot()) selectedInventoryIndex_.reset();
  Refresh();
  sellCompleted.Raise(result);
}

void BackpackPanel::HandleSellAllClicked() {
  const auto offer = RequestOffer();
  if (!offer) return;
  const InventorySlotView& slot = offer->slot;
  // An offer needs a slot, and a slot needs a state, so state_ is not null here. The total is
  // taken by category and id, the same pair by which SellAll sells, and so is not limited to the
  // selected stack.
  const std::int64_t total = state_->inventory.GetInventoryItemQuantity(slot.category, slot.itemId);
  const std::string message = Concat("确定出售 ", slot.displayName, " x", FormatNumber(total), "？\n可获得 ",
                                     FormatNumber(MultiplyCapped(total, offer->unitPrice)), "晶石");
  Ask(message, "确认出售", [this, slot] { SellAll(slot); });
}

void BackpackPanel::SellAll(const InventorySlotView& slot) {
  const InventorySellResult result = InventorySellService::TrySellAllMatching(*state_, slot.category, slot.itemId);
  selectedInventoryIndex_.reset();
  Refresh();
  sellCompleted.Raise(result);
}

void BackpackPanel::HandleAutoSellClicked() {
  if (selectedCategory_ != InventoryCategory::Tool) {
    statusRequested.Raise("请先切换到道具页");
    return;
  }
  HideSellDialogs();
  // Without a state the dialog opens on the defaults of SkillState. Saving then stops at the null
  // test in SaveAutoSellSettings.
  const SkillState settings = state_ != nullptr ? state_->skills : SkillState{};
  autoSellDialog_.Show(settings.AutoSellSkillBooksEnabled(), settings.AutoSellSkillBookTrainingRateThreshold());
}

void BackpackPanel::SaveAutoSellSettings(bool enabled, int threshold) {
  if (state_ == nullptr) {
    autoSellDialog_.SetMessage("数据异常");
    return;
  }
  state_->skills.SetSkillBookAutoSellSettings(enabled, threshold);
  autoSellDialog_.Hide();
  // Turning the setting on also sells matching books at once, while turning it off sells nothing.
  // The sale comes before the refresh, so that the cells show what is left.
  const std::string message =
      enabled
          ? BuildAutoSellEnabledMessage(InventorySellService::TrySellSkillBooksBelowTrainingRate(*state_, threshold))
          : "功法自动出售已关闭";
  selectedInventoryIndex_.reset();
  Refresh();
  skillBookAutoSellSettingsChanged.Raise(message);
}

}  // namespace Halvenor
