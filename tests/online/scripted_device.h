#pragma once

#include <gmock/gmock.h>

#include "support/fake_http_client.h"
#include "support/online_device.h"

namespace Halvenor {

inline HttpResponse Said(std::string body, int statusCode = 200) {
  return {.succeeded = statusCode < 400, .statusCode = statusCode, .body = std::move(body)};
}

/// A device whose server says what the test tells it to.
struct ScriptedDevice : OnlineDevice<FakeHttpClient> {
  explicit ScriptedDevice(std::string_view baseUrl = "http://game.test") : OnlineDevice(baseUrl) {}

  /// Runs a routine that must make exactly one request for each of `answers`.
  template <typename Result>
  Result Run(Routine<Result> routine, const std::vector<HttpResponse>& answers = {}) {
    std::size_t next = 0;
    Result result = OnlineDevice::Run(std::move(routine), [&] { http.Finish(answers.at(next++)); });
    EXPECT_EQ(next, answers.size());
    return result;
  }

  const HttpRequest& LastRequest() const { return http.Requests().back(); }

  /// The two identifiers as most requests carry them.
  std::string IdentityJson() const {
    return Concat(R"("saveCode":")", state.identity.saveCode, R"(","deviceId":")", state.identity.deviceId, '"');
  }
};

}  // namespace Halvenor
