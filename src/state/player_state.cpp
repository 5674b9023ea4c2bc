/*
 * Makes the two changes that touch several records at once: creating the character and booking a
 * lottery draw that the server has made.
 */
#include "state/player_state.h"

namespace Halvenor {

ActionResult PlayerState::TryCreateName(std::string_view rawName, const Clock& clock) {
  // Both checks come before the first write, so a refused name changes nothing.
  if (!PlayerIdentity::IsValidPlayerName(rawName)) return ActionResult::Fail("名字需要2-8个中文、英文或数字");
  if (identity.HasCreatedName()) return ActionResult::Fail("名字已创建，不能修改");

  identity.playerName = PlayerIdentity::NormalizeName(rawName);
  identity.EnsureIdentity();
  identity.EnsureAccountCreationTimeForNewAccount(clock);
  // Raises the cultivation to 300,000 but does not lower it: 500,000 stays 500,000.
  cultivation = std::max(cultivation.Value(), kInitialCreateNameCultivation);
  return ActionResult::Ok({});
}

bool PlayerState::ApplyServerLotteryDraw(int drawCount, std::span<const InventoryItemGrant> rewards,
                                         const ServerLotteryStateSnapshot& snapshot) {
  inventory.TryRemoveInventoryItem(InventoryCategory::Tool, kLotteryTicketItemId, drawCount);
  bool allStored = true;
  for (const InventoryItemGrant& reward : rewards) {
    if (!inventory.TryAddInventoryItem(reward.category, reward.itemId, reward.quantity)) allStored = false;
  }
  lottery.SetCounters(snapshot);
  return allStored;
}

}  // namespace Halvenor
