#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/protocol.h"
#include "platform/application.h"
#include "platform/http_client.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Halvenor {

/// How a request ended. A failed request may still have a response, such as a refusal with an error status.
template <typename Response>
struct ServerAnswer {
  /// Nothing when the body was empty or unreadable.
  std::optional<Response> response;
  bool transportSucceeded = false;
  std::string transportError;
};

/// The one way in which the clients reach the game's server. It outlives them, and they outlive their routines. Its
/// requests never throw, whatever the server sends.
class ServerConnection {
 public:
  /// A blank `baseUrl` means a server on this device.
  ServerConnection(HttpClient& http, const Application& application, Log& log, std::string_view baseUrl);

  /// Posts `request` as JSON, with the application's version filled in.
  template <typename Response, typename Request>
  Routine<ServerAnswer<Response>> Post(const Endpoint& endpoint, Request request) const {
    request.clientVersion = application_.Version();
    return Exchange<Response>(endpoint, BuildPost(endpoint, WriteJson(request)));
  }

  /// Asks with the application's version as the only parameter.
  template <typename Response>
  Routine<ServerAnswer<Response>> Get(const Endpoint& endpoint) const {
    return Exchange<Response>(endpoint, BuildGet(endpoint));
  }

 private:
  /// A longer message gives way to the operation's own.
  static constexpr std::size_t kMaxMessageBytes = 4096;

  HttpRequest BuildPost(const Endpoint& endpoint, std::string body) const;
  HttpRequest BuildGet(const Endpoint& endpoint) const;
  Routine<HttpResponse> Send(Endpoint endpoint, HttpRequest request) const;

  template <typename Response>
  Routine<ServerAnswer<Response>> Exchange(Endpoint endpoint, HttpRequest request) const {
    const HttpResponse reply = co_await Send(endpoint, request);
    co_return ServerAnswer<Response>{.response = ParseResponse<Response>(endpoint, reply.body),
                                     .transportSucceeded = reply.succeeded,
                                     .transportError = reply.error};
  }

  template <typename Response>
  std::optional<Response> ParseResponse(const Endpoint& endpoint, std::string_view body) const {
    try {
      if (body.size() > endpoint.maxAnswerBytes) throw JsonError("too long");
      std::optional<Response> response = ReadJson<Response>(body);
      if (response && response->message.size() > kMaxMessageBytes) response->message.clear();
      return response;
    } catch (const JsonError& error) {
      log_.Warning(Concat("Failed to parse ", endpoint.kind, " response: ", error.what()));
      return std::nullopt;
    }
  }

  HttpClient& http_;
  const Application& application_;
  Log& log_;
  std::string baseUrl_;
};

}  // namespace Halvenor
