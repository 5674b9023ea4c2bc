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

}  // namespace Halvenor

/// The built-in prize pool. The window shows it until the server sends its own; draws are made on the server.
namespace Halvenor::LotteryService {

std::vector<InventoryItemGrant> UltraRareRewards();
std::vector<InventoryItemGrant> RareRewards();
InventoryItemGrant FairyPetStage6Reward();
std::vector<LotteryColumn> Columns();

/// The ultra-rare prizes, the four columns, then the rare prizes.
std::vector<LotteryPrizeGroup> BuildPrizeGroups();

std::string_view BuildPrizePoolText();
std::string_view BuildRarePrizeText();

/// A prize as the latest rewards list it: "晶石包 x5".
std::string BuildRewardLine(const InventoryItemGrant& reward);

}  // namespace Halvenor::LotteryService
