#include "server/lottery_account.h"

#include <algorithm>

#include "economy/lottery_service.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;
using Prizes = std::vector<InventoryItemGrant>;

/// The ledger of `spender`, which may be some draws behind `drawer`, with the rest of `drawer`'s counters. Taking a
/// ledger whole keeps its purchases paid for.
Counters Combine(Counters drawer, const Counters& spender) {
  drawer.lotteryExchangePoints = spender.lotteryExchangePoints + (drawer.lotteryDrawCount - spender.lotteryDrawCount);
  for (const auto field :
       {&Counters::lotteryExchangeSpentPoints, &Counters::lotteryExchangeDrawBaseline,
        &Counters::lotteryExchangeExtremeRealmTokenCount, &Counters::lotteryExchangeBreakLimitRealmTokenCount,
        &Counters::lotteryExchangeGuardQuality7TokenCount, &Counters::lotteryExchangeGuardQuality8TokenCount,
        &Counters::lotteryExchangeGuardQuality9TokenCount}) {
    drawer.*field = spender.*field;
  }
  return drawer;
}

void CountDraw(Counters& counters) {
  // A point without a draw to show for it would make the save invalid.
  if (counters.lotteryDrawCount < kMaxAmount) {
    ++counters.lotteryDrawCount;
    ++counters.lotteryExchangePoints;
  }
  counters.ultraRareSkillPityProgress = AddCapped(counters.ultraRareSkillPityProgress, 1);
  counters.fairyPetStage6PityProgress = AddCapped(counters.fairyPetStage6PityProgress, 1);
}

/// The skill that a book teaches; empty for any other item.
std::string_view SkillOf(const InventoryItemGrant& item) {
  if (item.category != InventoryCategory::Tool) return {};
  return InventoryRuleService::TryGetSkillBookInfo(item.itemId).value_or(SkillBookInfo{}).skillId;
}

bool Owns(const LotteryAccount& account, std::string_view skillId) {
  return std::ranges::count(account.ownedSkillIds, skillId) > 0;
}

void NoteOwned(LotteryAccount& account, std::string_view skillId) {
  if (!skillId.empty() && !Owns(account, skillId)) account.ownedSkillIds.emplace_back(skillId);
}

/// `landed` itself, unless it is a book that the player owns and `tier` holds one that they lack: then one of those.
/// So a tier keeps its chance, and each of its books the chance that the pool shows, until a duplicate would come.
InventoryItemGrant NewBookFirst(const LotteryAccount& account, Prizes tier, InventoryItemGrant landed, Random& random) {
  if (SkillOf(landed).empty() || !Owns(account, SkillOf(landed))) return landed;
  std::erase_if(tier, [&](const auto& other) { return SkillOf(other).empty() || Owns(account, SkillOf(other)); });
  return tier.empty() ? landed : tier[random.Index(tier.size())];
}

/// The guaranteed prize: an ultra-rare book, one that the player lacks while there is one.
InventoryItemGrant GuaranteedPrize(const LotteryAccount& account, Random& random) {
  Prizes books = LotteryService::UltraRareRewards();
  std::erase_if(books, [](const auto& prize) { return SkillOf(prize).empty(); });
  InventoryItemGrant landed = books[random.Index(books.size())];
  return NewBookFirst(account, std::move(books), std::move(landed), random);
}

/// The pool of a draw, which holds the pet only once it may be drawn.
const std::vector<LotteryTier>& PoolFor(const Counters& counters) {
  static const std::vector<LotteryTier> kWithPet = LotteryService::Tiers();
  static const std::vector<LotteryTier> kWithoutPet = [] {
    std::vector<LotteryTier> tiers = kWithPet;
    for (LotteryTier& tier : tiers) std::erase(tier.prizes, LotteryService::FairyPetStage6Reward());
    return tiers;
  }();
  return counters.fairyPetStage6PityProgress > LotteryAccount::kDrawsBeforeFairyPet ? kWithPet : kWithoutPet;
}

/// Each prize that has a chance of its own comes that often, and the columns share the rest by their weights.
std::pair<const LotteryTier&, const InventoryItemGrant&> RollPool(const std::vector<LotteryTier>& tiers,
                                                                  Random& random) {
  std::int64_t chance = random.Between(0, kLotteryChances - 1);
  for (const LotteryTier& tier : tiers) {
    const std::int64_t tierChance = tier.chanceEach * std::ssize(tier.prizes);
    if (chance < tierChance) return {tier, tier.prizes[static_cast<std::size_t>(chance / tier.chanceEach)]};
    chance -= tierChance;
  }
  const LotteryTier& column = RollWeighted(random, tiers, &LotteryTier::columnWeight);
  return {column, column.prizes[random.Index(column.prizes.size())]};
}

InventoryItemGrant RollPrize(LotteryAccount& account, Random& random) {
  Counters& counters = account.counters;
  if (counters.ultraRareSkillPityProgress >= LotteryState::kUltraRarePityPeriod) {
    counters.ultraRareSkillPityProgress = 0;
    counters.ultraRareSkillPityClaimed = 1;
    return GuaranteedPrize(account, random);
  }
  const auto [tier, prize] = RollPool(PoolFor(counters), random);
  if (tier.kind == LotteryTierKind::UltraRare) counters.ultraRareSkillPityProgress = 0;
  // Every book promises new books first, and a column holds none.
  if (tier.kind == LotteryTierKind::Column) return prize;
  return NewBookFirst(account, tier.prizes, prize, random);
}

}  // namespace

void LotteryAccount::TakeIn(const PlayerState& uploaded) {
  const Counters& theirs = uploaded.lottery.Counters();
  // With as many draws as the server, the save has nothing older: a server that had drawn on an older copy of it learns
  // the device's counters again.
  counters = Combine(theirs.lotteryDrawCount >= counters.lotteryDrawCount ? theirs : counters,
                     theirs.lotteryExchangeSpentPoints >= counters.lotteryExchangeSpentPoints ? theirs : counters);

  ownedSkillIds.clear();
  for (const LearnedSkillSlotView& slot : uploaded.skills.Slots()) NoteOwned(*this, slot.skillId);
  for (const InventoryItemGrant& stack : uploaded.inventory.Stacks()) NoteOwned(*this, SkillOf(stack));
}

InventoryItemGrant LotteryAccount::Draw(Random& random) {
  CountDraw(counters);
  InventoryItemGrant prize = RollPrize(*this, random);
  NoteOwned(*this, SkillOf(prize));
  return prize;
}

}  // namespace Halvenor
