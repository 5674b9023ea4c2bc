/*
 * Builds ready-made characters and fills bags for tests. Both characters start from `Named`, and
 * the late one is then set field by field and finished with a stock of items. The bag helpers go
 * through the inventory's own adding methods, so its rules on slots and stacks apply.
 */
#include "support/sample_players.h"

#include "base/text.h"
#include "economy/guard_service.h"
#include "economy/lottery_exchange_service.h"
#include "platform/manual_clock.h"

namespace Halvenor {
namespace {

PlayerState Named(std::string_view name) {
  PlayerState state;
  state.TryCreateName(name, ManualClock());
  return state;
}

// Prizes are given three at a time for each listing, so an item listed in two groups is given
// twice.
void GiveSomeOfEverything(PlayerState& state) {
  // Shown as "8888.889万": no amount has a longer text.
  constexpr std::int64_t kLongAmount = 88'888'888;
  for (const LotteryPrizeGroup& group : LotteryService::BuildPrizeGroups()) {
    for (const LotteryPrizeEntry& prize : group.entries) GiveTool(state, prize.itemId, 3);
  }
  for (const LotteryExchangeEntry& entry : LotteryExchangeService::GetEntries()) GiveTool(state, entry.itemId);
  for (const auto id : {kLotteryTicketItemId, kEquipmentSoulItemId, kBookSpiritItemId, kCaveSpiritItemId}) {
    GiveTool(state, id, kLongAmount);
  }
  for (const Material material : kEquipmentMaterialTypes) state.inventory.TryAddMaterial(material, kLongAmount);
  for (const Material material : kDropMaterialTypes) state.inventory.TryAddMaterial(material, kLongAmount);
}

}  // namespace

PlayerState NewPlayer() { return Named("青岚"); }

PlayerState LatePlayer() {
  // Shown as "8888.889兆".
  constexpr std::int64_t kLongAmount = 8'888'888'888'888'888;
  PlayerState state = Named("凌霄踏雪问道真君");
  state.cultivation = state.crystals = kLongAmount;
  state.realm = {.index = 374, .pathMode = RealmPathMode::BreakLimit, .holyPower = 558};
  state.realm.SetRealmAttributeTotal(kLongAmount);
  state.equipment = {
      .tier = EquipmentTier::Primordial, .setNumber = 13, .compatibilityRate = 99, .soulRerollCount = 9'876};
  std::ranges::fill(state.equipment.stars, 9);
  state.map.currentIndex = 58;
  GiveTool(state, kGuardQuality9TokenItemId);
  GuardService::TryUseQualityToken(state, kGuardQuality9TokenItemId);
  state.guard.level = 55;
  state.guard.rerollCount = 8'888'888;
  state.fairyPet = {.stage = 7, .level = 99};
  state.skills.releaseRate = 99;
  state.skills.bookSpiritFreeRerollUsed = true;
  state.skills.bookSpiritRerollCount = 14'321;
  // Takes the skills from the end of the table, as many as the limit allows. `last` requires the
  // table to hold at least that many.
  for (const BuiltInSkill& skill : std::span(kBuiltInSkills).last(SkillRuleService::kMaxLearnedSkillCount)) {
    state.skills.TryLearnSkill(skill.id, kPerfectRate, {.rank = 7, .trainingPoints = 58'888});
  }
  // The last claim lies 8,888,888 seconds, nearly 103 days, before the manual clock's default
  // start, so a test on that clock has a long wait to claim for.
  state.cave = {.spiritRate = 99,
                .spiritRerollCount = 9'876,
                .lastClaimUnixSeconds = ManualClock::kDefaultStartUnixSeconds - 8'888'888};
  // Marks ids from 0 up to half the count, rounded down, and leaves the others unclaimed.
  for (int id = 0; id < MarketState::kRewardCount / 2; ++id) state.market.MarkMarketRewardClaimed(id);
  // Edits a snapshot and puts it back, so the counters not named here keep their values.
  ServerLotteryStateSnapshot counters = state.lottery.Counters();
  counters.lotteryDrawCount = counters.lotteryExchangePoints = 88'888;
  state.lottery.SetCounters(counters);
  GiveSomeOfEverything(state);
  return state;
}

// The result of the add is dropped, so a refused item goes unnoticed here; `CountTool` tells what
// the bag really holds.
void GiveTool(PlayerState& state, std::string_view itemId, std::int64_t quantity) {
  state.inventory.TryAddInventoryItem(InventoryCategory::Tool, itemId, quantity);
}

std::int64_t CountTool(const PlayerState& state, std::string_view itemId) {
  return state.inventory.GetInventoryItemQuantity(InventoryCategory::Tool, itemId);
}

// Numbering the herbs gives each its own id, since equal ids could share a stack and use no new
// slot. With 10 slots free and `freeSlots` 4, an empty-of-herbs bag gets 灵草0 to 灵草5. A bag already
// that full is left alone.
void FillBag(PlayerState& state, int freeSlots) {
  for (int herb = 0; state.inventory.FreeSlotCount() > freeSlots; ++herb) {
    state.inventory.TryAddInventoryItem(InventoryCategory::Herb, Concat("灵草", herb), 1);
  }
}

// Each pair of skill and rate has its own book id. Free slots are counted once per rate, so the
// last round may offer books that no longer fit, and those adds are simply refused.
void FillBagWithBooks(PlayerState& state) {
  for (int rate = 1; state.inventory.FreeSlotCount() > 0; ++rate) {
    for (const BuiltInSkill& skill : kMapDropSkills) {
      GiveTool(state, InventoryRuleService::GetSkillBookItemId(skill.id, rate), 1'000'000);
    }
  }
}

}  // namespace Halvenor
