#pragma once

#include "economy/lottery_service.h"
#include "online/online_result.h"
#include "online/server_connection.h"
#include "state/player_state.h"

namespace Halvenor {

struct LotteryOnlineConfigResult : OnlineResult {
  std::vector<LotteryPrizeGroup> prizeGroups;

  static LotteryOnlineConfigResult Ok(std::vector<LotteryPrizeGroup> prizeGroups);
  static LotteryOnlineConfigResult Fail(std::string message, std::string errorCode = {});
};

struct LotteryOnlineDrawResult : OnlineResult {
  std::string saveCode;
  std::vector<std::string> rewardLines;
  std::vector<InventoryItemGrant> rewards;
  ServerLotteryStateSnapshot state;

  static LotteryOnlineDrawResult Ok(std::string saveCode, std::vector<std::string> rewardLines, std::string message,
                                    std::vector<InventoryItemGrant> rewards, const ServerLotteryStateSnapshot& state);
  static LotteryOnlineDrawResult Fail(std::string message, std::string errorCode = {});

  /// A draw cannot renew the save code as an upload does, so a conflict also means that the save has moved.
  bool IsDeviceRebound() const { return errorCode == kSaveDeviceReboundErrorCode || IsSaveCodeConflict(); }
};

class LotteryOnlineClient {
 public:
  explicit LotteryOnlineClient(const ServerConnection& server) : server_(server) {}

  /// The prize groups that the lottery window shows.
  Routine<LotteryOnlineConfigResult> FetchConfig() const;

  /// Draws on the server. The caller applies the prizes and counters. `state` must outlive the routine.
  Routine<LotteryOnlineDrawResult> Draw(const PlayerState& state, int drawCount) const;

 private:
  const ServerConnection& server_;
};

}  // namespace Halvenor
