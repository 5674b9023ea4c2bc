#pragma once

#include <gmock/gmock.h>

#include "host/curl_http_client.h"
#include "support/online_device.h"
#include "support/test_server.h"

namespace Halvenor {

/// A device that talks to a real server and does with each answer what the game would.
struct ConnectedDevice : OnlineDevice<CurlHttpClient> {
  using OnlineDevice::OnlineDevice;

  template <typename Result>
  Result Run(Routine<Result> routine) {
    return OnlineDevice::Run(std::move(routine), [&] { http.FinishPending(); });
  }

  std::string SaveCode() const { return state.identity.saveCode; }
  const ServerLotteryStateSnapshot& Counters() const { return state.lottery.Counters(); }

  SaveUploadResult Upload() { return Run(upload.Upload(state, UploadPurpose::Manual)); }
  SaveStatusResult Status() { return Run(status.Check(state)); }
  ServerTimeResult Time() { return Run(time.Fetch(state)); }
  RedeemCodeResult Redeem(const std::string& code) { return Run(redeem.Redeem(state, code)); }

  SaveRecoveryPasswordResult SetPassword(const std::string& password) {
    return Run(download.SetRecoveryPassword(state, password));
  }

  /// As the game draws: a server that does not hold the save is given it, and asked once more.
  LotteryOnlineDrawResult Draw(int count) {
    LotteryOnlineDrawResult result = Run(lottery.Draw(state, count));
    if (result.IsSaveNotFound() && Upload().success) result = Run(lottery.Draw(state, count));
    if (result.success) state.ApplyServerLotteryDraw(count, result.rewards, result.state);
    return result;
  }

  SaveDownloadResult Restore(const std::string& saveCode, const std::string& password) {
    const SaveDownloadResult result = Run(download.Download(saveCode, password, state.identity.deviceId));
    if (result.success) {
      EXPECT_TRUE(localSave.WriteDownloadedEncryptedPayload(result.encryptedPayload).succeeded);
      state = localSave.Load().playerState;
    }
    return result;
  }

  /// Posts a request that no client would make.
  template <typename Response, typename Request>
  Response Post(const Endpoint& endpoint, const Request& request) {
    return Run(connection.Post<Response>(endpoint, request)).response.value();
  }
};

/// A server and a player who has not talked to it yet.
struct ServerTest : testing::Test {
  ManualClock clock;
  TestServer server{clock};
  ConnectedDevice player{server.Url()};
};

}  // namespace Halvenor
