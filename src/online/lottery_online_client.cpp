/*
 * Fetches the lottery's prize groups and makes draws through the server connection, turning its
 * records into the game's own types. Both routines wait for the answer, then check in turn that
 * there is one and that the server reports success, and only then convert the contents. Failures
 * come back as results with a message, and with the server's error code if it sent an answer that
 * was accepted. Nothing here changes the player's state.
 */
#include "online/lottery_online_client.h"

#include "base/arithmetic.h"
#include "online/lottery_records.h"

namespace Halvenor {
namespace {

/// The window builds an object for every title and prize, so a larger pool would freeze it.
constexpr std::size_t kMaxTitlesAndPrizes = 1000;

// Counts titles and entries together: 10 groups of 99 entries make 10 + 990 = 1000 and still fit,
// while one more entry does not.
bool FitsTheWindow(const std::vector<LotteryPrizeGroupResponse>& groups) {
  std::size_t count = groups.size();
  for (const LotteryPrizeGroupResponse& group : groups) count += group.entries.size();
  return count <= kMaxTitlesAndPrizes;
}

// A negative number from the server becomes category 0.
InventoryCategory ConvertCategory(int category) { return static_cast<InventoryCategory>(std::max(0, category)); }

// Keeps the server's order and yields one grant for each reward, without merging duplicates.
std::vector<InventoryItemGrant> ConvertRewards(const std::vector<LotteryDrawRewardDto>& rewards) {
  std::vector<InventoryItemGrant> grants;
  grants.reserve(rewards.size());
  for (const LotteryDrawRewardDto& reward : rewards) {
    grants.push_back({.category = ConvertCategory(reward.category),
                      .itemId = reward.itemId,
                      .quantity = NonNegative(reward.quantity)});
  }
  return grants;
}

std::vector<LotteryPrizeGroup> ConvertPrizeGroups(const std::vector<LotteryPrizeGroupResponse>& groups) {
  std::vector<LotteryPrizeGroup> converted;
  for (const LotteryPrizeGroupResponse& group : groups) {
    // The group is added before its entries, so back() below is always the group being filled. A
    // group without entries keeps its title.
    converted.push_back({.title = group.title});
    for (const LotteryPrizeEntryResponse& entry : group.entries) {
      converted.back().entries.push_back({.category = ConvertCategory(entry.category),
                                          .itemId = entry.itemId,
                                          .quantity = NonNegative(entry.quantity),
                                          .displayProbability = entry.displayProbability});
    }
  }
  return converted;
}

}  // namespace

LotteryOnlineConfigResult LotteryOnlineConfigResult::Ok(std::vector<LotteryPrizeGroup> prizeGroups) {
  // The inner braces fill the OnlineResult base, and what follows fills this type's own members in
  // the order of their declaration.
  return {{.success = true}, std::move(prizeGroups)};
}

LotteryOnlineConfigResult LotteryOnlineConfigResult::Fail(std::string message, std::string errorCode) {
  // Success keeps its default of false, and the prize groups stay empty.
  return {{.message = std::move(message), .errorCode = std::move(errorCode)}};
}

LotteryOnlineDrawResult LotteryOnlineDrawResult::Ok(std::string saveCode, std::vector<std::string> rewardLines,
                                                    std::string message, std::vector<InventoryItemGrant> rewards,
                                                    const ServerLotteryStateSnapshot& state) {
  // The values after the base are matched by position, so reordering the members in the header
  // means reordering them here.
  return {{.success = true, .message = std::move(message)},
          std::move(saveCode),
          std::move(rewardLines),
          std::move(rewards),
          state};
}

LotteryOnlineDrawResult LotteryOnlineDrawResult::Fail(std::string message, std::string errorCode) {
  return {{.message = std::move(message), .errorCode = std::move(errorCode)}};
}

Routine<LotteryOnlineConfigResult> LotteryOnlineClient::FetchConfig() const {
  using Result = LotteryOnlineConfigResult;
  const auto answer = co_await server_.Get<LotteryConfigResponse>(kLotteryConfigEndpoint);
  const auto& response = answer.response;
  // A pool that is too large is treated like a missing answer. This comes before the success
  // check, so such an answer's own message and code are not used.
  if (!response || !FitsTheWindow(response->prizeGroups)) co_return Result::Fail("获取抽奖配置失败");
  if (!response->success) co_return Result::Fail(response->message, response->errorCode);
  co_return Result::Ok(ConvertPrizeGroups(response->prizeGroups));
}

Routine<LotteryOnlineDrawResult> LotteryOnlineClient::Draw(const PlayerState& state, int drawCount) const {
  using Result = LotteryOnlineDrawResult;
  // A player without a created name fails here, before anything is sent.
  if (!state.identity.HasCreatedName()) co_return Result::Fail("数据异常");
  // Holds its own copies of the codes in the coroutine's frame, so they stay valid while the post
  // is awaited.
  const LotteryDrawRequest request{
      .saveCode = state.identity.saveCode, .deviceId = state.identity.deviceId, .drawCount = drawCount};

  const auto answer = co_await server_.Post<LotteryDrawResponse>(kLotteryDrawEndpoint, request);
  const auto& response = answer.response;
  // No usable answer came back, so there is no error code to pass on.
  if (!response) co_return Result::Fail("抽奖失败");
  // The server's refusal is passed on unchanged, since IsDeviceRebound and its like compare the
  // error code.
  if (!response->success) co_return Result::Fail(response->message, response->errorCode);
  // The answer is const, so its strings and lists are copied into the result.
  co_return Result::Ok(response->saveCode, response->rewardLines, response->message, ConvertRewards(response->rewards),
                       response->lotteryState);
}

}  // namespace Halvenor
