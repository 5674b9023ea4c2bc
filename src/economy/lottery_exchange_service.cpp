/*
 * Sells a fixed list of tools for lottery points. One refusal check serves both the query whether
 * an entry can be bought and the purchase itself, so a button and the action behind it follow the
 * same rules apart from bag space. Completed purchases, recorded by kind in `state.lottery`, close
 * an entry and also lower the price of higher guard tokens.
 */
#include "economy/lottery_exchange_service.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor::LotteryExchangeService {
namespace {

using enum LotteryExchangeKind;

// Entries that name no `kind` share the default `Other`, so they take no part in the discounts.
constexpr auto kEntries = std::to_array<LotteryExchangeEntry>({
    {.itemId = kBreakLimitRealmTokenItemId, .cost = 13'000, .kind = BreakLimitRealmToken},
    {.itemId = kExtremeRealmTokenItemId, .cost = 7'000, .kind = ExtremeRealmToken},
    {.itemId = kBookSpirit100PercentItemId, .cost = 5'000},
    {.itemId = kEquipmentSoul100PercentItemId, .cost = 5'000},
    {.itemId = kCaveSpirit100PercentItemId, .cost = 5'000},
    {.itemId = kFairyPetStage6TokenItemId, .cost = 8'000, .targetFairyPetStage = 6},
    {.itemId = kFairyPetStage7TokenItemId, .cost = 13'000, .targetFairyPetStage = 7},
    {.itemId = kHighPrimordialUpgradePackageItemId, .cost = 50, .quantity = 2},
    {.itemId = kGuardQuality7TokenItemId, .cost = 3'000, .kind = GuardQuality7Token},
    {.itemId = kGuardQuality8TokenItemId, .cost = 8'000, .kind = GuardQuality8Token},
    {.itemId = kGuardQuality9TokenItemId, .cost = 10'000, .kind = GuardQuality9Token},
});

/// What a guard token costs once a lower one has been bought.
struct Discount {
  LotteryExchangeKind kind;
  LotteryExchangeKind bought;
  std::int64_t cost;
};

constexpr auto kDiscounts = std::to_array<Discount>({
    {.kind = GuardQuality8Token, .bought = GuardQuality7Token, .cost = 5'000},
    {.kind = GuardQuality9Token, .bought = GuardQuality7Token, .cost = 7'000},
    {.kind = GuardQuality9Token, .bought = GuardQuality8Token, .cost = 2'000},
});

// The order decides which message the player sees: pet stage first, then an earlier purchase, then
// points. A stage 7 pet is refused the stage 6 token as well as the stage 7 one.
std::optional<std::string_view> FindRefusal(const PlayerState& state, const LotteryExchangeEntry& entry) {
  if (entry.targetFairyPetStage > 0 && state.fairyPet.stage >= entry.targetFairyPetStage) {
    return "当前仙宠已达到该阶，无法兑换";
  }
  if (IsExchangeCompleted(state, entry)) return "该道具已兑换";
  if (!state.lottery.CanSpendLotteryExchangePoints(GetEffectiveCost(state, entry))) return "抽奖积分不足";
  return std::nullopt;
}

}  // namespace

std::span<const LotteryExchangeEntry> GetEntries() { return kEntries; }

std::int64_t GetEffectiveCost(const PlayerState& state, const LotteryExchangeEntry& entry) {
  std::int64_t cost = entry.cost;
  for (const Discount& discount : kDiscounts) {
    // The lowest matching price wins, whatever the table's order. The quality 9 token costs 10,000
    // at first, 7,000 after the quality 7 token, and 2,000 after the quality 8 token, with or
    // without the other.
    if (discount.kind == entry.kind && state.lottery.IsSoldOut(discount.bought)) cost = std::min(cost, discount.cost);
  }
  return cost;
}

bool IsExchangeCompleted(const PlayerState& state, const LotteryExchangeEntry& entry) {
  return state.lottery.IsSoldOut(entry.kind);
}

bool CanExchange(const PlayerState& state, const LotteryExchangeEntry& entry) { return !FindRefusal(state, entry); }

std::string BuildCostText(const PlayerState& state, const LotteryExchangeEntry& entry) {
  if (IsExchangeCompleted(state, entry)) return "已兑换";
  const std::int64_t cost = GetEffectiveCost(state, entry);
  return Concat("需要积分：", FormatNumber(cost), cost < entry.cost ? "（已折扣）" : "");
}

LotteryActionResult TryExchange(PlayerState& state, std::string_view itemId) {
  const LotteryExchangeEntry* entry = FindRow(kEntries, &LotteryExchangeEntry::itemId, itemId);
  if (entry == nullptr) return {ActionResult::Fail("兑换道具不存在")};
  if (const auto refusal = FindRefusal(state, *entry)) return {ActionResult::Fail(std::string(*refusal))};
  // The item goes in before the points are spent, so a full bag costs the player nothing.
  if (!state.inventory.TryAddInventoryItem(InventoryCategory::Tool, itemId, entry->quantity)) {
    return {ActionResult::Fail("背包空间不足")};
  }

  // The result is not tested because `FindRefusal` has already checked the points against this
  // same cost. Passing the kind along is what ties the purchase to its entry.
  state.lottery.TrySpendLotteryExchangePoints(GetEffectiveCost(state, *entry), entry->kind);
  const std::string line =
      LotteryService::BuildRewardLine({.itemId = std::string(itemId), .quantity = entry->quantity});
  // The same reward line is returned on its own and as the sole element of a list.
  return {ActionResult::Ok("兑换成功"), line, {line}};
}

}  // namespace Halvenor::LotteryExchangeService
