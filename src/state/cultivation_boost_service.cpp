/*
 * Looks up boost cards by item id and applies them to the boost kept in state.boost. Whether a
 * boost runs is not stored but worked out from its expiry and the given time, and the status,
 * confirmation and card-use functions rely on that one calculation. For a card of another
 * multiplier, TryUseCard refuses with the question to put to the player unless
 * replaceDifferentMultiplier is set.
 */
#include "state/cultivation_boost_service.h"

#include "base/date.h"
#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor::CultivationBoostService {
namespace {

constexpr std::int64_t kDurationPerCardSeconds = kSecondsPerHour;

std::string RemainingText(const PlayerState& state, std::int64_t now) {
  return FormatDuration(GetRemainingSeconds(state, now));
}

}  // namespace

std::optional<int> TryGetMultiplier(std::string_view itemId) {
  const CultivationBoostCard* card = FindRow(kCultivationBoostCards, &CultivationBoostCard::itemId, itemId);
  return card != nullptr ? std::optional(card->multiplier) : std::nullopt;
}

bool IsBoostCard(std::string_view itemId) { return TryGetMultiplier(itemId).has_value(); }

int GetActiveMultiplier(const PlayerState& state, std::int64_t now) {
  return GetRemainingSeconds(state, now) > 0 ? state.boost.Multiplier() : 1;
}

// Without the guard, a time of 0 would make the whole expiry timestamp count as time left.
std::int64_t GetRemainingSeconds(const PlayerState& state, std::int64_t now) {
  return now > 0 ? NonNegative(state.boost.ExpireUnixSeconds() - now) : 0;
}

// An item that is no card falls back to the active multiplier and so never asks. With 10x running,
// a 30x card asks and another 10x card does not.
bool RequiresReplacementConfirmation(const PlayerState& state, std::string_view itemId, std::int64_t now) {
  const int active = GetActiveMultiplier(state, now);
  return active > 1 && TryGetMultiplier(itemId).value_or(active) != active;
}

std::string BuildReplacementMessage(const PlayerState& state, std::string_view itemId, std::int64_t now) {
  return Concat("当前为", GetActiveMultiplier(state, now), "倍，剩余", RemainingText(state, now), "\n是否确认替换为",
                TryGetMultiplier(itemId).value_or(0), "倍？");
}

CultivationBoostUseResult TryUseCard(PlayerState& state, const InventorySlotView& slot, std::int64_t quantity,
                                     std::int64_t now, bool replaceDifferentMultiplier) {
  if (now <= 0) return ActionResult::Fail("无法获取服务器时间，请稍后重试");
  const std::optional<int> multiplier = TryGetMultiplier(slot.itemId);
  if (slot.category != InventoryCategory::Tool || !multiplier) return ActionResult::Fail("该物品暂时不能使用");
  if (!replaceDifferentMultiplier && RequiresReplacementConfirmation(state, slot.itemId, now)) {
    return ActionResult::Fail(BuildReplacementMessage(state, slot.itemId, now));
  }
  const std::int64_t count = slot.LimitQuantity(quantity);
  // The boost is set only once the cards are gone, so a failed removal leaves it as it was.
  if (!state.inventory.TryRemoveInventoryItem(slot.category, slot.itemId, count)) return ActionResult::Fail("道具不足");

  // A matching card adds to the old expiry: 600 seconds left plus two cards gives 7,800. Otherwise
  // the time counts from now, which forfeits what a replaced boost had left.
  const std::int64_t start = GetActiveMultiplier(state, now) == *multiplier ? state.boost.ExpireUnixSeconds() : now;
  state.boost.SetCultivationBoost(*multiplier, AddCapped(start, MultiplyCapped(kDurationPerCardSeconds, count)));
  return ActionResult::Ok(Concat("使用成功 ", *multiplier, "倍修为加成 剩余", RemainingText(state, now)));
}

std::string BuildStatusText(const PlayerState& state, std::int64_t now) {
  // With the time unknown, a stored boost cannot be told running or expired.
  if (now <= 0 && state.boost.ExpireUnixSeconds() > 0) return "修为加成：等待服务器时间";
  const int active = GetActiveMultiplier(state, now);
  if (active == 1) return "修为加成：无";
  return Concat("修为加成：", active, "倍  剩余 ", RemainingText(state, now));
}

std::string BuildCardDescription(std::string_view itemId) {
  const std::optional<int> multiplier = TryGetMultiplier(itemId);
  if (!multiplier) return {};
  return Concat(InventoryRuleService::GetItemDisplayName(InventoryCategory::Tool, itemId),
                "\n在修炼圣墟中获得修为数量翻", *multiplier, "倍。");
}

}  // namespace Halvenor::CultivationBoostService
