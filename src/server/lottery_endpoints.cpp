#include "server/lottery_endpoints.h"

#include "economy/lottery_service.h"

namespace Halvenor::LotteryEndpoints {

Reply Config() {
  LotteryConfigResponse response{.prizePoolText = std::string(LotteryService::BuildPrizePoolText()),
                                 .rarePrizeText = std::string(LotteryService::BuildRarePrizeText())};
  for (const LotteryPrizeGroup& group : LotteryService::BuildPrizeGroups()) {
    response.prizeGroups.push_back({.title = group.title});
    for (const LotteryPrizeEntry& entry : group.entries) {
      response.prizeGroups.back().entries.push_back(
          {static_cast<int>(entry.category), entry.itemId, entry.quantity, entry.displayProbability});
    }
  }
  return Accept(std::move(response));
}

Reply Draw(const RequestContext& context, const LotteryDrawRequest& request) {
  if (request.drawCount != 1 && request.drawCount != 10) return Refuse(kMalformedRequest);
  const SaveIdentity identity{request.saveCode, request.deviceId};
  if (const auto refusal = context.CheckPlayer(identity)) return Refuse(*refusal);
  // The answer's counters replace the device's, so they must grow from the device's own: a server that has lost the
  // save, or never had it, would start them again from nothing. The device uploads and asks again. A conflict would
  // clear the player's save, and after a lost database the rightful device may well be the second to bring its code,
  // so a device that does not hold the code is told the same, and its upload then renews the code.
  if (context.store.FindBoundDevice(identity.saveCode) != identity.deviceId) return Refuse(kSaveNotFound);

  LotteryAccount account = context.store.LotteryAccountOf(identity);
  LotteryDrawResponse response{.message = "抽奖成功", .saveCode = identity.saveCode};
  for (int draw = 0; draw < request.drawCount; ++draw) {
    const InventoryItemGrant prize = account.Draw(context.random);
    response.rewards.push_back({static_cast<int>(prize.category), prize.itemId, prize.quantity});
    response.rewardLines.push_back(LotteryService::BuildRewardLine(prize));
  }
  response.lotteryState = account.counters;
  context.store.PutLotteryAccount(identity, account);
  return Accept(std::move(response));
}

}  // namespace Halvenor::LotteryEndpoints
