#include "shell/lottery_flow.h"

#include <algorithm>

#include "base/text.h"
#include "online/lottery_online_client.h"
#include "shell/cloud_sync.h"
#include "shell/server_commands.h"

namespace Halvenor::LotteryFlow {
namespace {

using namespace ServerCommands;

constexpr std::string_view kBagFullMessage = "背包空间不足";

void DisplayResult(const GameSession& session, const LotteryActionResult& result) {
  session.screen.lotteryPanel->DisplayOnlineDrawResult(result);
  session.screen.messages.ShowOutcome(result.succeeded, result.message);
}

void DisplayLotteryNetworkFailure(const GameSession& session, std::string_view message = "境界不足") {
  DisplayResult(session, {ActionResult::Fail(std::string(message))});
}

/// The game only uploads from now on. The draw buttons stay disabled.
void RefuseClientVersion(GameSession& session, std::string_view message) {
  EnterClientVersionUploadOnlyMode(session, message);
  DisplayLotteryNetworkFailure(session, BuildClientVersionUnsupportedMessage(message));
}

/// Why the draw cannot be made. Each prize may need a slot of its own.
std::optional<std::string_view> FindRefusal(const Inventory& inventory, int count) {
  if (inventory.GetInventoryItemQuantity(InventoryCategory::Tool, kLotteryTicketItemId) < count) return "抽奖券不足";
  if (inventory.FreeSlotCount() < count) return kBagFullMessage;
  return std::nullopt;
}

/// The server's counters replace the device's, so it must hold this save under its present code and know of the points
/// spent here: the first draw of a run, the first after a new save code and the first after spending upload it first.
/// Gives the upload's failure, if it failed. A conflict here is the upload's own failure, and clears nothing.
Routine<std::optional<SaveUploadResult>> UploadBeforeDraw(GameSession& session) {
  for (;;) {
    const std::int64_t spentPoints = session.state.lottery.Counters().lotteryExchangeSpentPoints;
    if (session.uploadedBeforeDraw == DrawUpload{session.state.identity.saveCode, spentPoints}) co_return std::nullopt;
    SaveUploadResult upload = co_await CloudSync::Upload(session, UploadPurpose::Manual);
    if (!upload.success) co_return upload;
    // The code under which the server now holds the save, which a conflict may have renewed.
    session.uploadedBeforeDraw = DrawUpload{session.state.identity.saveCode, spentPoints};
  }
}

bool HoldsAnUltraRarePrize(const std::vector<InventoryItemGrant>& rewards) {
  const std::vector<InventoryItemGrant> ultraRare = LotteryService::UltraRareRewards();
  return std::ranges::any_of(rewards, [&](const auto& reward) { return std::ranges::count(ultraRare, reward) > 0; });
}

Routine<LotteryOnlineDrawResult> Draw(GameSession& session, int count) {
  const LotteryState before = session.state.lottery;
  const LotteryOnlineClient client(session.server);
  LotteryOnlineDrawResult draw = co_await client.Draw(session.state, count);
  if (!draw.success) co_return draw;
  const ServerLotteryStateSnapshot raised =
      before.NoLowerAfterDraws(count, HoldsAnUltraRarePrize(draw.rewards), draw.state);
  // The server drew on an older copy of the save, as from a backup of its database, or left counters out of its
  // answer. It gets this one before it draws again.
  if (raised != draw.state) session.uploadedBeforeDraw.reset();
  draw.state = raised;
  // The shop stays open while the answer is on its way. A ledger that does not add up could never be saved again.
  const ServerLotteryStateSnapshot merged = session.state.lottery.WithPurchasesSince(before, draw.state);
  if (LotteryState::IsLedgerSound(merged)) draw.state = merged;
  co_return draw;
}

void ApplyDraw(GameSession& session, int count, const LotteryOnlineDrawResult& draw) {
  const bool allStored = session.state.ApplyServerLotteryDraw(count, draw.rewards, draw.state);
  if (!session.SaveCurrentState().succeeded) {
    DisplayLotteryNetworkFailure(session);
    return;
  }
  session.Refresh();
  session.screen.RefreshAfterRewards();
  const ActionResult saved{.succeeded = true, .stateChanged = false, .message = OrDefault(draw.message, "抽奖成功")};
  DisplayResult(session, {saved, Join(draw.rewardLines, "\n"), draw.rewardLines});
  if (!allStored) session.screen.messages.ShowFailure(kBagFullMessage);
}

/// Uploads before a draw where the server may lack what the device holds. False when the upload failed, which has
/// then been reported and obeyed.
Routine<bool> UploadFirst(GameSession& session) {
  const std::optional<SaveUploadResult> upload = co_await UploadBeforeDraw(session);
  if (!upload) co_return true;
  if (upload->IsClientVersionUnsupported()) {
    RefuseClientVersion(session, upload->message);
    co_return false;
  }
  if (!ObeyErrorCode(session, *upload)) DisplayLotteryNetworkFailure(session, upload->message);
  session.screen.lotteryPanel->SetDrawButtonsInteractable(true);
  co_return false;
}

Routine<> OnlineLotteryDrawRoutine(GameSession& session, int count) {
  session.screen.lotteryPanel->SetDrawButtonsInteractable(false);
  if (!co_await UploadFirst(session)) co_return;
  LotteryOnlineDrawResult draw = co_await Draw(session, count);
  if (draw.IsSaveNotFound()) {
    // The server has lost the save, or another device holds its code, and draws only on the save itself.
    session.uploadedBeforeDraw.reset();
    if (!co_await UploadFirst(session)) co_return;
    draw = co_await Draw(session, count);
  }
  if (draw.success) {
    ApplyDraw(session, count, draw);
  } else if (draw.IsClientVersionUnsupported()) {
    RefuseClientVersion(session, draw.message);
  } else if (!ObeyErrorCode(session, draw)) {
    DisplayLotteryNetworkFailure(session);
  }
  session.screen.lotteryPanel->SetDrawButtonsInteractable(!draw.IsClientVersionUnsupported());
}

Routine<> FetchLotteryConfigRoutine(GameSession& session) {
  const LotteryOnlineClient client(session.server);
  const LotteryOnlineConfigResult config = co_await client.FetchConfig();
  if (config.success) session.screen.lotteryPanel->SetPrizeGroups(config.prizeGroups);
  if (config.IsClientVersionUnsupported()) ShowClientVersionUnsupported(session, config.message);
}

}  // namespace

void HandleLotteryClicked(GameSession& session) {
  LotteryPanel* panel = session.screen.lotteryPanel;
  if (!session.CanUseGameplay() || panel == nullptr) return;
  if (session.mode == PlayMode::UploadOnly) {
    ShowClientVersionUnsupported(session);
    return;
  }
  panel->Bind(session.state, session.tables.skills);
  panel->Show();
  // A draw that a clear or a restore cut short has left the buttons disabled.
  panel->SetDrawButtonsInteractable(!session.routines.lotteryDraw.Running());
  session.routines.lotteryConfig.Stop();
  session.routines.lotteryConfig = session.Start(FetchLotteryConfigRoutine(session));
}

void HandleLotteryDrawRequested(GameSession& session, int drawCount) {
  if (session.routines.lotteryDraw.Running()) return;
  const int count = drawCount == 10 ? 10 : 1;
  if (!session.CanUseGameplay()) {
    DisplayLotteryNetworkFailure(session);
  } else if (session.mode == PlayMode::UploadOnly) {
    EnterClientVersionUploadOnlyMode(session, {});
    DisplayLotteryNetworkFailure(session, kClientVersionUnsupportedMessage);
  } else if (session.routines.IsOnlineSaveOperationInProgress()) {
    DisplayLotteryNetworkFailure(session, kOnlineSaveBusyMessage);
  } else if (const auto refusal = FindRefusal(session.state.inventory, count)) {
    DisplayResult(session, {ActionResult::Fail(std::string(*refusal))});
  } else {
    session.routines.lotteryDraw = session.Start(OnlineLotteryDrawRoutine(session, count));
  }
}

}  // namespace Halvenor::LotteryFlow
