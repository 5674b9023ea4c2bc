#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/http_client.h"

namespace Halvenor {

/// Records requests and leaves them pending until a test answers them. The routine that waits for an answer goes on at
/// the scheduler's next run.
class FakeHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) override {
    auto call = std::make_unique<Call>(std::move(onDone));
    requests_.push_back(request);
    callbacks_.emplace_back(call->onDone);
    return call;
  }

  /// Every request so far, in the order sent.
  const std::vector<HttpRequest>& Requests() const { return requests_; }

  /// The requests that are neither answered nor cancelled, oldest first.
  std::vector<HttpRequest> Pending() const {
    std::vector<HttpRequest> pending;
    for (std::size_t index = 0; index < requests_.size(); ++index) {
      if (!callbacks_[index].expired()) pending.push_back(requests_[index]);
    }
    return pending;
  }

  /// Ends the oldest pending request whose URL contains `path`. Throws when there is none.
  void Finish(HttpResponse response, std::string_view path = {}) {
    for (std::size_t index = 0; index < requests_.size(); ++index) {
      if (callbacks_[index].expired() || requests_[index].url.find(path) == std::string::npos) continue;
      (*std::exchange(callbacks_[index], {}).lock())(std::move(response));
      return;
    }
    throw std::logic_error("No such request is pending.");
  }

  /// Ends the oldest pending request with a server's answer.
  void Answer(std::string body, int statusCode = 200) {
    const bool succeeded = statusCode < 400;
    Finish({.succeeded = succeeded,
            .statusCode = statusCode,
            .body = std::move(body),
            .error = succeeded ? "" : "HTTP error"});
  }

  /// Ends the oldest pending request without an answer.
  void Fail(std::string error = "No connection") { Finish({.error = std::move(error)}); }

 private:
  struct Call final : HttpCall {
    explicit Call(Callback callback) : onDone(std::make_shared<Callback>(std::move(callback))) {}

    std::shared_ptr<Callback> onDone;
  };

  std::vector<HttpRequest> requests_;
  std::vector<std::weak_ptr<Callback>> callbacks_;
};

}  // namespace Halvenor
