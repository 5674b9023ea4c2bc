#pragma once

#include "economy/cave_service.h"
#include "online/server_clock.h"
#include "online/server_time_client.h"
#include "panels/reroll_dialogs.h"
#include "uikit/click_throttle.h"

namespace Halvenor {

/// The cave: what has built up, claiming it, and the spirit. It asks the server for the time itself, when it opens and
/// for every claim; closing it drops a claim that is still waiting.
class CavePanel : public PlayerWindow {
 public:
  struct Parts {
    Button* closeButton = nullptr;
    Button* spiritButton = nullptr;
    Button* claimButton = nullptr;
    Label* spiritRateText = nullptr;
    Label* baseRewardText = nullptr;
    Label* materialPoolText = nullptr;
    Label* previewText = nullptr;
    Label* resultText = nullptr;
    Label* statusText = nullptr;
    CaveSpiritDialog* caveSpiritDialog = nullptr;
  };

  CavePanel(SceneObject& object, const Parts& parts, Random& random);

  /// Raised after every claim and reroll, refused or not.
  Event<CaveActionResult> caveActionCompleted;

  void Bind(PlayerState& state, const ServerTimeClient& timeClient);
  void Show() override;
  void Hide() override;

  /// Clears the status, but leaves what the last claim paid.
  void Refresh() override;
  void ClearResult() const;

 private:
  void OnEnable() override;

  /// The server's time as far as it is known, and otherwise the device's.
  std::int64_t GetPreviewUnixSeconds() const;

  Routine<ServerTimeResult> FetchServerTime();
  Routine<> ServerPreviewRefreshRoutine();
  Routine<> ClaimWithServerTimeRoutine();
  void HandleSpiritRerollRequested();

  Parts parts_;
  Random& random_;
  ClickThrottle throttle_;
  ServerClock serverClock_;
  const ServerTimeClient* timeClient_ = nullptr;
  RoutineHandle previewRoutine_;
  RoutineHandle claimRoutine_;
};

}  // namespace Halvenor
