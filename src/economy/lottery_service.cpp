/*
 * Builds the lottery's prize pool from constant tables of skills, cards and column quantities, and
 * words it for display. Tiers puts the pool together: the ultra-rare prizes, the columns, then the
 * rare prizes, where a tier carries either a chance for each prize or a weight as a column.
 * BuildPrizeGroups turns those tiers into titled entries, so a change to the tables reaches the
 * displayed groups by itself. Nothing here keeps state; the lists are built anew on request.
 */
#include "economy/lottery_service.h"

#include <span>

#include "base/number_format.h"
#include "base/text.h"
#include "catalog/inventory_rule_service.h"
#include "catalog/skill_rule_service.h"

namespace Halvenor::LotteryService {
namespace {

constexpr auto kUltraRareSkills = std::to_array<std::string_view>(
    {"HongMengGuiYiJue", "TaiCangZhenShiGong", "JiMieFenTianJing", "WanJieBuMieTi", "YouYuanShiDaoDian",
     "QianKunDingXuanGong", "LunHuiDuEZhang", "WuWangShengDaoShu"});

constexpr auto kRareSkills = std::to_array<std::string_view>(
    {"BiLuoFenXiaoGong", "XingHePo", "HunDunZhan", "TaiGuShiShenJue", "TianDaoFaMai", "DaoYuanJiaChi"});

// The index of a percent is also the index of its column in the quantities of kColumnPrizes. The
// numbers work as weights and need not add up to 100: their sum is 150, so the first column gets
// 95 of 150 parts of what the other tiers leave.
constexpr std::array kColumnPercents{95, 40, 10, 5};

/// 0.1% and 1% of a draw.
constexpr std::int64_t kUltraRarePrizeChance = 1'000;
// Counted for each prize, not for the tier: nine ultra-rare prizes take 9,000 and nine rare ones
// 90,000 of the 1,000,000 chances, which leaves 901,000 to the columns.
constexpr std::int64_t kRarePrizeChance = 10'000;

struct ColumnPrize {
  std::string_view itemId;
  /// In each column; 0 where the column does not hold it.
  std::array<int, kColumnPercents.size()> quantities;
};

// The order of the rows is the order of the prizes within a column. Quantities left out of a row
// become 0, so a column added to kColumnPercents has no prizes until rows name a quantity for it.
constexpr auto kColumnPrizes = std::to_array<ColumnPrize>({
    {kCrystalPackageItemId, {1, 5, 10, 20}},
    {kUpgradePackageItemId, {1, 5, 10, 20}},
    {kAdvancePackageItemId, {1, 5, 10, 20}},
    {kLowCultivationPackageItemId, {1, 0, 0, 0}},
    {kLowPrimordialUpgradePackageItemId, {0, 1, 0, 0}},
    {kMediumCultivationPackageItemId, {0, 5, 0, 0}},
    {kMediumPrimordialUpgradePackageItemId, {0, 0, 5, 0}},
    {kHighCultivationPackageItemId, {0, 0, 10, 0}},
    {kHighPrimordialUpgradePackageItemId, {0, 0, 0, 10}},
    {kMassiveCultivationPackageItemId, {0, 0, 0, 20}},
    {kCultivationBoost10xCardItemId, {0, 0, 0, 1}},
    {kEquipmentSoulItemId, {10, 30, 50, 100}},
    {kBookSpiritItemId, {10, 30, 50, 100}},
    {kCaveSpiritItemId, {10, 30, 50, 100}},
});

InventoryItemGrant Tool(std::string_view itemId, std::int64_t quantity = 1) {
  return {.category = InventoryCategory::Tool, .itemId = std::string(itemId), .quantity = quantity};
}

/// A perfect book of each skill, then one of each card.
std::vector<InventoryItemGrant> BooksAndCards(std::span<const std::string_view> skillIds,
                                              std::initializer_list<std::string_view> cardIds) {
  std::vector<InventoryItemGrant> rewards;
  for (const std::string_view id : skillIds) {
    rewards.push_back(Tool(InventoryRuleService::GetSkillBookItemId(id, kPerfectRate)));
  }
  for (const std::string_view id : cardIds) rewards.push_back(Tool(id));
  return rewards;
}

/// "0.1%" for 1,000 millionths; empty for none.
std::string FormatChance(std::int64_t millionths) {
  // 1,000,000 / 100 = 10,000 millionths make one percent, hence the four digits of the fraction
  // below.
  constexpr std::int64_t kPerPercent = kLotteryChances / 100;
  if (millionths <= 0) return {};
  std::string text = Concat(millionths / kPerPercent);
  // 12,500 gives 1 whole percent and a rest of 2,500, trimmed to "1.25%". The padding keeps a rest
  // of 500 as 0500, so it reads "0.05%" and not "0.5%". A rest above 0 has a digit other than 0,
  // which stops the trimming before the text runs out.
  if (const std::int64_t fraction = millionths % kPerPercent; fraction > 0) {
    std::string digits = PadWithZeros(fraction, 4);
    while (digits.back() == '0') digits.pop_back();
    text += Concat('.', digits);
  }
  return text + '%';
}

}  // namespace

std::vector<InventoryItemGrant> UltraRareRewards() {
  return BooksAndCards(kUltraRareSkills, {kCultivationBoost100xCardItemId});
}

std::vector<InventoryItemGrant> RareRewards() {
  return BooksAndCards(kRareSkills, {kCultivationBoost30xCardItemId, kCultivationBoost50xCardItemId});
}

// Not part of RareRewards, so a caller of that function alone goes without the pet.
InventoryItemGrant FairyPetStage6Reward() { return Tool(kFairyPetStage6TokenItemId); }

std::vector<LotteryColumn> Columns() {
  std::vector<LotteryColumn> columns(kColumnPercents.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    columns[i].percent = kColumnPercents[i];
    for (const ColumnPrize& prize : kColumnPrizes) {
      // A quantity of 0 leaves the prize out: the second column holds 5 crystal packages but no
      // low cultivation package.
      if (prize.quantities[i] > 0) columns[i].rewards.push_back(Tool(prize.itemId, prize.quantities[i]));
    }
  }
  return columns;
}

std::vector<LotteryTier> Tiers() {
  using enum LotteryTierKind;
  std::vector tiers{LotteryTier{
      .kind = UltraRare, .title = "超稀有", .prizes = UltraRareRewards(), .chanceEach = kUltraRarePrizeChance}};
  // The list of columns lives only for this loop, so the rewards can be moved out of it instead of
  // copied.
  for (LotteryColumn& column : Columns()) {
    tiers.push_back({.kind = Column,
                     .title = Concat(column.percent, '%'),
                     .prizes = std::move(column.rewards),
                     .columnWeight = column.percent});
  }
  LotteryTier& rare = tiers.emplace_back(
      LotteryTier{.kind = Rare, .title = "稀有功法", .prizes = RareRewards(), .chanceEach = kRarePrizeChance});
  // Uses the reference before anything else is added to `tiers`, since a growing vector may move
  // its elements and leave `rare` dangling.
  rare.prizes.push_back(FairyPetStage6Reward());
  return tiers;
}

std::vector<LotteryPrizeGroup> BuildPrizeGroups() {
  std::vector<LotteryPrizeGroup> groups;
  for (const LotteryTier& tier : Tiers()) {
    LotteryPrizeGroup& group = groups.emplace_back(LotteryPrizeGroup{.title = tier.title});
    // The binding names all three members of a grant, so a fourth one would stop this from
    // compiling. Column tiers have a chanceEach of 0, for which FormatChance gives no text.
    for (const auto& [category, itemId, quantity] : tier.prizes) {
      group.entries.push_back({.category = category,
                               .itemId = itemId,
                               .quantity = quantity,
                               .displayProbability = FormatChance(tier.chanceEach)});
    }
  }
  return groups;
}

std::string_view BuildPrizePoolText() { return "奖池物品"; }

// Written out by hand and not built from Tiers, so a change to the rare prizes or their chances
// does not reach this text.
std::string_view BuildRarePrizeText() {
  return "稀有功法\n"
         "混沌斩        修炼效率100%   1%\n"
         "太古弑神诀      修炼效率100%   1%\n"
         "天道伐脉        修炼效率100%   1%\n"
         "道源加持        修炼效率100%   1%\n"
         "太古妖皇仙宠        新抽满2000次后可抽   1%";
}

std::string BuildRewardLine(const InventoryItemGrant& reward) {
  return Concat(InventoryRuleService::GetItemDisplayName(reward.category, reward.itemId), " x",
                FormatNumber(reward.quantity));
}

}  // namespace Halvenor::LotteryService
