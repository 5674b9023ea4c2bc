/*
 * Lets a routine await the callback-style `Send`.
 */
#include "platform/http_client.h"

namespace Halvenor {

Routine<HttpResponse> HttpClient::Fetch(HttpRequest request) {
  HttpResponse response;
  Signal done;
  // Declared last, so stopping the routine cancels the request before the locals that its callback
  // writes to are gone.
  const std::unique_ptr<HttpCall> call = Send(request, [&](HttpResponse answer) {
    response = std::move(answer);
    done.Raise();
  });
  co_await done;
  co_return response;
}

}  // namespace Halvenor
