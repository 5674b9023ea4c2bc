/*
 * Turns a gift code into rewards in two round trips: a preview that yields a token and a list of
 * rewards, then a claim that sends the token back. `Redeem` only reads the player's state and
 * returns the claimed rewards, which the caller grants with `ApplyRewards` and can describe with
 * `BuildRewardSummary`. `CanApplyRewards` guards the claim, the claimed list and the granting, so
 * all of them agree on what is known and fits. Currencies and items are told apart by the same two
 * helpers throughout.
 */
#include "online/redeem_code_client.h"

#include <array>

#include "base/number_format.h"

namespace Halvenor {
namespace {

constexpr std::string_view kRewardTypeInventoryItem = "InventoryItem";

/// A reward that takes no room in the inventory.
struct Currency {
  std::string_view rewardType;
  std::string_view name;
  // Points to a member, not to a balance of one player, so a row of the table works with whatever
  // state it is applied to.
  Amount PlayerState::* balance;
};

// A currency added here is accepted, granted and listed in the summary without further changes,
// since all three look it up through `AsCurrency`.
constexpr std::array kCurrencies{
    Currency{.rewardType = "Cultivation", .name = "修为", .balance = &PlayerState::cultivation},
    Currency{.rewardType = "Crystals", .name = "晶石", .balance = &PlayerState::crystals},
};

// Both sides are folded to upper case, so "crystals" and "CRYSTALS" both match "Crystals".
bool HasType(const RedeemRewardGrant& reward, std::string_view type) {
  return ToUpperAscii(reward.type) == ToUpperAscii(type);
}

// Null means that the reward is no currency. Otherwise the pointer leads into the constant table
// and stays valid.
const Currency* AsCurrency(const RedeemRewardGrant& reward) {
  for (const Currency& currency : kCurrencies) {
    if (HasType(reward, currency.rewardType)) return &currency;
  }
  return nullptr;
}

// Gives nothing for another type or an undefined category. The item id is not checked here, which
// is why `CanApplyRewards` also asks `IsValidItem`.
std::optional<InventoryItemGrant> AsItem(const RedeemRewardGrant& reward) {
  if (!HasType(reward, kRewardTypeInventoryItem) || !InventoryRuleService::IsDefinedCategory(reward.category)) {
    return std::nullopt;
  }
  return InventoryItemGrant{InventoryRuleService::NormalizeCategory(reward.category), reward.itemId, reward.quantity};
}

}  // namespace

RedeemCodeResult RedeemCodeResult::Ok(std::vector<RedeemRewardGrant> rewards) {
  return {{.success = true, .message = std::string(kRedeemSuccessMessage)}, std::move(rewards)};
}

RedeemCodeResult RedeemCodeResult::Fail(std::string_view message, std::string errorCode) {
  return {{.message = OrDefault(message, kRedeemFailureMessage), .errorCode = std::move(errorCode)}};
}

Routine<RedeemCodeResult> RedeemCodeClient::Redeem(const PlayerState& state, std::string rawCode) const {
  using Result = RedeemCodeResult;
  if (!state.identity.HasCreatedName() || IsBlank(rawCode)) co_return Result::Fail("");

  const RedeemPreviewRequest previewRequest{.code = std::string(Trim(rawCode)),
                                            .saveCode = state.identity.saveCode,
                                            .deviceId = state.identity.deviceId,
                                            .playerName = state.identity.playerName};
  const auto previewAnswer = co_await server_.Post<RedeemPreviewResponse>(kRedeemPreviewEndpoint, previewRequest);
  const auto& preview = previewAnswer.response;
  if (!preview) co_return Result::Fail("");
  if (!preview->success) co_return Result::Fail(preview->message, preview->errorCode);
  // The claim needs the token, and rewards that do not fit must stop the routine here, while the
  // code is still unclaimed.
  if (IsBlank(preview->previewToken) || !CanApplyRewards(state, preview->rewards)) co_return Result::Fail("");

  const RedeemClaimRequest claimRequest{
      .previewToken = preview->previewToken, .saveCode = state.identity.saveCode, .deviceId = state.identity.deviceId};
  const auto claimAnswer = co_await server_.Post<RedeemClaimResponse>(kRedeemClaimEndpoint, claimRequest);
  const auto& claim = claimAnswer.response;
  if (!claim) co_return Result::Fail("");
  if (!claim->success) co_return Result::Fail(claim->message, claim->errorCode);
  // The list from the claim is the one that counts, and `state` is a reference that may have
  // changed during the wait, so the preview's check does not cover it.
  if (!CanApplyRewards(state, claim->rewards)) co_return Result::Fail("");
  co_return Result::Ok(claim->rewards);
}

bool RedeemCodeClient::CanApplyRewards(const PlayerState& state, std::span<const RedeemRewardGrant> rewards) {
  std::vector<InventoryItemGrant> items;
  for (const RedeemRewardGrant& reward : rewards) {
    // The quantity is tested before the type, so an unknown type with quantity 0 does not refuse
    // the whole list. Currencies are left out of the items because they need no room.
    if (reward.quantity <= 0 || AsCurrency(reward) != nullptr) continue;
    const std::optional<InventoryItemGrant> item = AsItem(reward);
    if (!item || !InventoryRuleService::IsValidItem(item->category, item->itemId)) return false;
    items.push_back(*item);
  }
  // The items are asked about together, since two rewards that each fit alone may not both fit.
  return !rewards.empty() && state.inventory.CanAddInventoryRewards(items);
}

bool RedeemCodeClient::ApplyRewards(PlayerState& state, std::span<const RedeemRewardGrant> rewards) {
  // Checked before the first change, so a refusal leaves `state` untouched.
  if (!CanApplyRewards(state, rewards)) return false;
  for (const RedeemRewardGrant& reward : rewards) {
    if (reward.quantity <= 0) continue;
    if (const Currency* currency = AsCurrency(reward)) {
      state.*currency->balance += reward.quantity;
    } else if (const auto item = AsItem(reward)) {
      state.inventory.TryAddInventoryItem(item->category, item->itemId, item->quantity);
    }
  }
  return true;
}

// A currency reads as name, space and number, an item as name, "x" and number. An item with a
// blank display name is left out, and if nothing remains the success message stands alone.
std::string RedeemCodeClient::BuildRewardSummary(std::span<const RedeemRewardGrant> rewards) {
  std::vector<std::string> parts;
  for (const RedeemRewardGrant& reward : rewards) {
    if (reward.quantity <= 0) continue;
    if (const Currency* currency = AsCurrency(reward)) {
      parts.push_back(Concat(currency->name, " ", FormatNumber(reward.quantity)));
    } else if (const auto item = AsItem(reward)) {
      const std::string name = InventoryRuleService::GetItemDisplayName(item->category, item->itemId);
      if (!IsBlank(name)) parts.push_back(Concat(name, "x", FormatNumber(reward.quantity)));
    }
  }
  if (parts.empty()) return std::string(kRedeemSuccessMessage);
  return Concat(kRedeemSuccessMessage, "\n获得：", Join(parts, "、"));
}

}  // namespace Halvenor
