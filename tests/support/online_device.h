/*
 * Wires the online clients to one shared `Http` object and lets a test step a routine until it has
 * a result. Members are built in the order declared and take references to those above them, so
 * the connection must follow `http`, `application` and `log`, and the clients must follow the
 * connection.
 */
#pragma once

#include <functional>

#include "online/lottery_online_client.h"
#include "online/redeem_code_client.h"
#include "online/save_download_client.h"
#include "online/save_status_client.h"
#include "online/save_upload_client.h"
#include "online/server_time_client.h"
#include "platform/manual_clock.h"
#include "support/fake_application.h"
#include "support/fake_file_system.h"
#include "support/fake_log.h"
#include "support/fake_preferences.h"

namespace Halvenor {

/// One installation without its screens: a named player, the local save in memory and the six clients.
template <typename Http>
struct OnlineDevice {
  explicit OnlineDevice(std::string_view baseUrl) : connection(http, application, log, baseUrl) {
    state.TryCreateName("青岚", clock);
  }

  Http http;
  ManualClock clock;
  FakeApplication application;
  FakeFileSystem files;
  FakePreferences preferences;
  FakeLog log;
  LocalSaveService localSave{application, clock, files, preferences, log};
  PlayerState state;

  ServerConnection connection;
  SaveUploadClient upload{connection, localSave};
  SaveDownloadClient download{connection};
  SaveStatusClient status{connection};
  ServerTimeClient time{connection};
  RedeemCodeClient redeem{connection};
  LotteryOnlineClient lottery{connection};

  Scheduler scheduler{clock};
  RoutineScope routines{scheduler};

  /// Runs `routine` to its end, calling `finishRequest` whenever it waits.
  template <typename Result>
  Result Run(Routine<Result> routine, const std::function<void()>& finishRequest) {
    std::optional<Result> result;
    // The result is tested before each pass, so a routine that ends inside `Start` never calls
    // `finishRequest`. Otherwise the request is finished first and `RunDue` then lets the waiting
    // routine go on.
    for (routines.Start(Store(std::move(routine), result)); !result; scheduler.RunDue()) finishRequest();
    return *result;
  }

  // Takes the routine by value so that it lives in this coroutine's own frame. `result` is a
  // reference and must outlive that frame's last step; `Run` sees to it by looping until the value
  // is set.
  template <typename Result>
  static Routine<> Store(Routine<Result> routine, std::optional<Result>& result) {
    result = co_await routine;
  }
};

}  // namespace Halvenor
