#include "server/lottery_account.h"

#include <algorithm>

#include "economy/lottery_service.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;
using Prizes = std::vector<InventoryItemGrant>;

constexpr std::int64_t kUltraRarePerMille = 1;
constexpr std::int64_t kRarePerMille = 10;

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

/// A book that is owned gives way to one that is not, which leaves the odds of the other prizes alone.
InventoryItemGrant PickPreferringNewBooks(const LotteryAccount& account, Prizes prizes, Random& random) {
  InventoryItemGrant prize = prizes[random.Index(prizes.size())];
  if (!Owns(account, SkillOf(prize))) return prize;
  std::erase_if(prizes, [&](const auto& other) { return SkillOf(other).empty() || Owns(account, SkillOf(other)); });
  return prizes.empty() ? prize : prizes[random.Index(prizes.size())];
}

InventoryItemGrant RollPrize(LotteryAccount& account, Random& random) {
  Counters& counters = account.counters;
  const bool guaranteed = counters.ultraRareSkillPityProgress >= LotteryState::kUltraRarePityPeriod;
  const std::int64_t roll = random.Between(1, 1000);
  if (guaranteed || roll <= kUltraRarePerMille) {
    counters.ultraRareSkillPityProgress = 0;
    if (guaranteed) counters.ultraRareSkillPityClaimed = 1;
    return PickPreferringNewBooks(account, LotteryService::UltraRareRewards(), random);
  }
  if (roll <= kUltraRarePerMille + kRarePerMille) {
    Prizes prizes = LotteryService::RareRewards();
    if (counters.fairyPetStage6PityProgress > LotteryAccount::kDrawsBeforeFairyPet) {
      prizes.push_back(LotteryService::FairyPetStage6Reward());
    }
    return PickPreferringNewBooks(account, std::move(prizes), random);
  }
  const auto columns = LotteryService::Columns();
  const Prizes& prizes = RollWeighted(random, columns, &LotteryColumn::percent).rewards;
  return prizes[random.Index(prizes.size())];
}

}  // namespace

void LotteryAccount::TakeIn(const PlayerState& uploaded) {
  const Counters& theirs = uploaded.lottery.Counters();
  counters = Combine(theirs.lotteryDrawCount > counters.lotteryDrawCount ? theirs : counters,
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
