#pragma once

#include <span>

#include "online/online_result.h"
#include "online/redeem_records.h"
#include "online/server_connection.h"
#include "state/player_state.h"

namespace Halvenor {

inline constexpr std::string_view kRedeemSuccessMessage = "成功使用";
inline constexpr std::string_view kRedeemFailureMessage = "兑换码错误";

struct RedeemCodeResult : OnlineResult {
  std::vector<RedeemRewardGrant> rewards;

  static RedeemCodeResult Ok(std::vector<RedeemRewardGrant> rewards);
  static RedeemCodeResult Fail(std::string_view message, std::string errorCode = {});
};

class RedeemCodeClient {
 public:
  explicit RedeemCodeClient(const ServerConnection& server) : server_(server) {}

  /// Previews a gift code and claims it only if its rewards fit. The caller applies them. `state` must outlive the
  /// routine.
  Routine<RedeemCodeResult> Redeem(const PlayerState& state, std::string rawCode) const;

  /// True when there are rewards, all are known, and their items fit into the inventory together. A reward without a
  /// positive quantity is ignored.
  static bool CanApplyRewards(const PlayerState& state, std::span<const RedeemRewardGrant> rewards);

  /// Grants all the rewards, or none when `CanApplyRewards` refuses them.
  static bool ApplyRewards(PlayerState& state, std::span<const RedeemRewardGrant> rewards);

  /// The success message, with a line that lists what was granted.
  static std::string BuildRewardSummary(std::span<const RedeemRewardGrant> rewards);

 private:
  const ServerConnection& server_;
};

}  // namespace Halvenor
