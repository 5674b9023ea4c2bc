#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/routine.h"

namespace Halvenor {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Duration timeout{};
};

struct HttpResponse {
  /// A whole answer arrived with a status below 400. The body is readable either way.
  bool succeeded = false;
  int statusCode = 0;
  std::string body;
  std::string error;
};

/// A request under way. Destroying it cancels the request, and its callback is then never called.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;

  /// Starts a request without blocking. `onDone` is called once, on the main thread, however the request ends.
  [[nodiscard]] virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request, Callback onDone) = 0;

  /// Sends a request and waits for its end. Stopping the routine cancels the request.
  Routine<HttpResponse> Fetch(HttpRequest request);
};

}  // namespace Halvenor
