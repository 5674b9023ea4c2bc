/*
 * Builds the requests to the game's server and sends them, turning exceptions from the HTTP client
 * into log entries. The templates in the header pass what `BuildPost` or `BuildGet` returns to
 * `Send` and then parse the reply.
 */
#include "online/server_connection.h"

#include <array>

namespace Halvenor {
namespace {

constexpr std::string_view kFallbackBaseUrl = "http://127.0.0.1:5055";

// Endpoint paths begin with a slash, so those at the end of the base are removed: "host//" becomes
// "host". A text of slashes alone ends up blank and gives the fallback.
std::string NormalizeBaseUrl(std::string_view baseUrl) {
  while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
  return OrDefault(baseUrl, kFallbackBaseUrl);
}

// Works byte by byte, so a space becomes "%20" and a character of three UTF-8 bytes becomes three
// such groups.
std::string EscapeQueryValue(std::string_view value) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : value) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      Append(escaped, '%', ToHex(std::array{static_cast<std::uint8_t>(byte)}));
    }
  }
  return escaped;
}

}  // namespace

ServerConnection::ServerConnection(HttpClient& http, const Application& application, Log& log, std::string_view baseUrl)
    : http_(http), application_(application), log_(log), baseUrl_(NormalizeBaseUrl(baseUrl)) {}

HttpRequest ServerConnection::BuildPost(const Endpoint& endpoint, std::string body) const {
  return {.method = HttpMethod::Post,
          .url = Concat(baseUrl_, endpoint.path),
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(body),
          .timeout = endpoint.timeout};
}

HttpRequest ServerConnection::BuildGet(const Endpoint& endpoint) const {
  return {.url = Concat(baseUrl_, endpoint.path, "?clientVersion=", EscapeQueryValue(application_.Version())),
          .timeout = endpoint.timeout};
}

// Both parameters are taken by value, so the routine owns them while it is suspended.
Routine<HttpResponse> ServerConnection::Send(Endpoint endpoint, HttpRequest request) const {
  HttpResponse response;
  try {
    response = co_await http_.Fetch(request);
  } catch (const std::exception& error) {
    // After an exception the caller gets the default-constructed response, and only the log holds
    // the reason.
    log_.Warning(Concat("Failed to request ", endpoint.kind, ": ", error.what()));
  }
  co_return response;
}

}  // namespace Halvenor
