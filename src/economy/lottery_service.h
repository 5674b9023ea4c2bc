#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/inventory_item.h"
#include "state/action_result.h"

namespace Halvenor {

struct LotteryPrizeEntry {
  InventoryCategory category = InventoryCategory::Tool;
  std::string itemId;
  std::int64_t quantity = 0;
  /// As "0.1%"; empty where the group's title says it.
  std::string displayProbability;

  bool operator==(const LotteryPrizeEntry&) const = default;
};

struct LotteryPrizeGroup {
  std::string title;
  std::vector<LotteryPrizeEntry> entries;

  bool operator==(const LotteryPrizeGroup&) const = default;
};

/// The outcome of a draw or of a purchase with points.
struct LotteryActionResult : ActionResult {
  std::string rewardText;
  std::vector<std::string> rewardLines;
};

/// One of the four columns of ordinary prizes.
struct LotteryColumn {
  /// Its title in percent, and its weight among the columns.
  int percent = 0;
  std::vector<InventoryItemGrant> rewards;
};

enum class LotteryTierKind { UltraRare, Column, Rare };

/// A group of the pool, as the window shows it and as the server draws from it.
struct LotteryTier {
  LotteryTierKind kind = LotteryTierKind::Column;
  std::string title;
  std::vector<InventoryItemGrant> prizes;
  /// The chance of each of its prizes, in millionths of a draw. The columns have none: they share what the other tiers
  /// leave by `columnWeight`, and each prize of a column is as likely as the others.
  std::int64_t chanceEach = 0;
  int columnWeight = 0;
};

/// A draw is one of this many equal chances.
inline constexpr std::int64_t kLotteryChances = 1'000'000;

}  // namespace Halvenor

/// The built-in prize pool. The window shows it until the server sends its own; draws are made on the server.
namespace Halvenor::LotteryService {

std::vector<InventoryItemGrant> UltraRareRewards();
std::vector<InventoryItemGrant> RareRewards();
InventoryItemGrant FairyPetStage6Reward();
std::vector<LotteryColumn> Columns();

/// The whole pool: the ultra-rare prizes, the four columns, then the rare prizes with the pet last. The window's groups
/// and the server's draws both come from it.
std::vector<LotteryTier> Tiers();

/// The tiers as the window shows them, each prize with its chance where it has one of its own.
std::vector<LotteryPrizeGroup> BuildPrizeGroups();

std::string_view BuildPrizePoolText();
std::string_view BuildRarePrizeText();

/// A prize as the latest rewards list it: "晶石包 x5".
std::string BuildRewardLine(const InventoryItemGrant& reward);

}  // namespace Halvenor::LotteryService
