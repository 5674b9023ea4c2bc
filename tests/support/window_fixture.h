#pragma once

#include <gmock/gmock.h>

#include "base/date.h"
#include "base/text.h"
#include "online/server_time_client.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"
#include "uikit/click_throttle.h"

namespace Halvenor {

/// What the test of a single window needs: a player, a server that tells the time, and the results it has raised.
struct WindowFixture : UiFixture {
  static constexpr std::int64_t kNow = ManualClock::kDefaultStartUnixSeconds;

  PlayerState state = NewPlayer();
  ServerConnection connection{http, application, log, ""};
  ServerTimeClient timeClient{connection};
  /// The messages of the results raised so far, oldest first.
  std::vector<std::string> results;

  template <typename Result>
  Subscription Record(Event<Result>& event) {
    return event.Subscribe([this](const Result& result) { results.push_back(result.message); });
  }

  /// Clicks once the window's throttle has let go.
  void ClickLater(std::string_view path) {
    Wait(kMutationClickThrottle);
    Click(path);
  }

  /// These end the oldest pending request and let its routine go on.
  void AnswerTime(std::int64_t unixSeconds = kNow) {
    http.Answer(Concat(R"({"success":true,"serverUnixSeconds":)", unixSeconds, R"(,"beijingDateKey":)",
                       BeijingDateKey(unixSeconds), '}'));
    Wait();
  }
  void RefuseVersion() {
    http.Answer(Concat(R"({"errorCode":")", kClientVersionUnsupportedErrorCode, R"("})"), 426);
    Wait();
  }
  void FailRequest() {
    http.Fail();
    Wait();
  }

  /// Also takes a screenshot of that name.
  void ExpectNothingClipped(std::string_view name) {
    EXPECT_THAT(ClippedLabels(), testing::IsEmpty()) << name;
    Shot(name);
  }
};

}  // namespace Halvenor
