#pragma once

#include <cstddef>
#include <memory>

#include "platform/http_client.h"

namespace Halvenor {

/// HTTP and HTTPS through libcurl. Requests move on, and their callbacks are called, only inside `Pump` and
/// `FinishPending`. Redirects are not followed, and a loopback address is never reached through a proxy.
class CurlHttpClient final : public HttpClient {
 public:
  /// A longer answer fails its request. The largest save is a fraction of this.
  static constexpr std::size_t kMaxBodyBytes = std::size_t{2} << 20;

  CurlHttpClient();

  std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) override;

  /// True while a request has neither ended nor been cancelled.
  bool HasPending() const;

  /// Does what can be done without blocking.
  void Pump();

  /// Blocks until no request is pending, which their time-outs bound.
  void FinishPending();

 private:
  class Transfer;
  class TransferPool;

  // Shared with the calls, so that either may go first.
  std::shared_ptr<TransferPool> pool_;
};

}  // namespace Halvenor
