/*
 * Shows what the cave has to claim and pays it out by the server's time. FetchServerTime caches
 * that time in serverClock_, from which Refresh works out the preview, while a claim pays by the
 * time it has just fetched. Spirit rerolls come from the dialog's event and are limited by
 * throttle_ instead of waiting for the server's time. Claims and the rerolls that pass the
 * throttle end in caveActionCompleted, whether they succeed or not.
 */
#include "panels/cave_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "uikit/scene.h"

namespace Halvenor {

using namespace RuntimeUi;

CavePanel::CavePanel(SceneObject& object, const Parts& parts, Random& random)
    : PlayerWindow(object),
      parts_(parts),
      random_(random),
      throttle_(GetScene().GetClock()),
      serverClock_(GetScene().GetClock()) {}

// Keeps the address of the time client, which must outlive the panel's use of it.
void CavePanel::Bind(PlayerState& state, const ServerTimeClient& timeClient) {
  timeClient_ = &timeClient;
  if (parts_.caveSpiritDialog != nullptr) parts_.caveSpiritDialog->Bind(state);
  PlayerWindow::Bind(state);
}

void CavePanel::Show() {
  RuntimeUi::SetActive(parts_.caveSpiritDialog, false);
  PlayerWindow::Show();
  // Stops a request left from an earlier showing, so that two preview routines do not run side by
  // side.
  previewRoutine_.Stop();
  previewRoutine_ = StartRoutine(ServerPreviewRefreshRoutine());
}

void CavePanel::Hide() {
  RuntimeUi::SetActive(parts_.caveSpiritDialog, false);
  PlayerWindow::Hide();
}

void CavePanel::Refresh() {
  using namespace CaveService;
  const CaveRewardPreview preview = GetPreview(Player(), GetPreviewUnixSeconds());
  SetText(parts_.spiritRateText, Concat(Player().cave.spiritRate, '%'));
  SetText(parts_.baseRewardText,
          Concat("精灵控制时间流速\n修为+", FormatNumber(kBaseCultivationPerMinute), "\n装备材料+",
                 FormatNumber(kBaseMaterialPerMinute), "\n修炼点+", FormatNumber(kBaseTrainingPointPerMinute)));
  SetText(parts_.materialPoolText, "随机装备材料：\n" + BuildMaterialPoolSummary(4));
  SetText(parts_.previewText,
          Concat("可领取 ", FormatNumber(preview.minutes), " 分钟\n修为 ", FormatNumber(preview.cultivation),
                 "\n装备材料 ", FormatNumber(preview.materialCount), "\n修炼点 ", FormatNumber(preview.trainingPoints),
                 " / 每本 ", FormatNumber(preview.perSkillTrainingPoints)));
  // Every refresh blanks the status, so code that has a status to show must set it after calling
  // Refresh. The result text is left as it is.
  SetText(parts_.statusText, "");
  if (parts_.caveSpiritDialog != nullptr) parts_.caveSpiritDialog->Refresh();
}

void CavePanel::ClearResult() const { SetText(parts_.resultText, ""); }

void CavePanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.claimButton, [this] {
    // Clicks during a running claim are ignored, so a double click starts one claim.
    if (!claimRoutine_.Running()) claimRoutine_ = StartRoutine(ClaimWithServerTimeRoutine());
  });
  if (CaveSpiritDialog* dialog = parts_.caveSpiritDialog) {
    OnClick(parts_.spiritButton, [dialog] { dialog->Show(); });
    Listen(dialog->rerollRequested, [this] { HandleSpiritRerollRequested(); });
  }
  Refresh();
}

std::int64_t CavePanel::GetPreviewUnixSeconds() const {
  const std::int64_t estimate = serverClock_.GetEstimatedServerUnixSeconds();
  // An estimate of zero or less is no usable server time, and the device's clock stands in. This
  // affects the preview but not what a claim pays.
  return estimate > 0 ? estimate : GetScene().GetClock().UtcNowUnixSeconds();
}

Routine<ServerTimeResult> CavePanel::FetchServerTime() {
  if (timeClient_ == nullptr) co_return ServerTimeResult::Fail();
  const ServerTimeResult time = co_await timeClient_->Fetch(Player());
  // A failed fetch leaves the cached time alone, so the preview goes on from the earlier estimate.
  if (time.success) {
    // The preview must match what a claim pays, even if the server's clock has gone back.
    serverClock_.Clear();
    serverClock_.CacheServerTime(time.serverUnixSeconds);
  }
  co_return time;
}

Routine<> CavePanel::ServerPreviewRefreshRoutine() {
  const ServerTimeResult time = co_await FetchServerTime();
  Refresh();
  if (time.isClientVersionUnsupported) SetText(parts_.statusText, time.message);
}

Routine<> CavePanel::ClaimWithServerTimeRoutine() {
  const ServerTimeResult time = co_await FetchServerTime();
  // The claim is tried only with a time from this fetch. Otherwise a failed result is made here
  // and goes through the same display and event.
  const CaveActionResult result =
      time.success ? CaveService::TryClaim(*BoundPlayer(), time.serverUnixSeconds, random_)
                   : CaveActionResult{ActionResult::Fail(time.isClientVersionUnsupported ? time.message : "境界不足")};
  Refresh();
  if (result.succeeded) {
    SetText(parts_.resultText, result.detail);
  } else {
    SetText(parts_.statusText, result.message);
  }
  caveActionCompleted.Raise(result);
}

void CavePanel::HandleSpiritRerollRequested() {
  // Checked before Act, so a click that comes too fast changes nothing and raises no event. The
  // dialog needs no null test, because this handler is attached only when it exists.
  if (!throttle_.TryBeginMutationClick()) {
    parts_.caveSpiritDialog->SetStatus(kActionTooFastMessage);
    return;
  }
  const CaveActionResult result{Act(&CaveService::TryRerollSpirit, random_)};
  Refresh();
  parts_.caveSpiritDialog->SetStatus(result.message);
  caveActionCompleted.Raise(result);
}

}  // namespace Halvenor
