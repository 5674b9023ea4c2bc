#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "server/server_settings.h"

namespace Halvenor {

/// The server's one file, in its data directory.
inline constexpr std::string_view kServerDatabaseFileName = "halvenor-server.db";

struct ServerOptions {
  /// Made when it is missing.
  Path dataDirectory;
  std::string host = "127.0.0.1";
  /// 0 takes a free one.
  int port = 0;
  ServerSettings settings;
  /// Of the lottery's dice.
  std::uint64_t seed = 0;
};

/// The game's server. It answers on threads of its own for as long as this object lives, and finishes the requests
/// under way before it goes.
class LocalServer {
 public:
  /// Throws when it cannot use the data directory or the address. `log` gets only warnings, one at a time, from the
  /// server's threads.
  LocalServer(const ServerOptions& options, const Clock& clock, Log& log);
  ~LocalServer();

  int Port() const;

  /// The base address for the clients.
  std::string Url() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
};

}  // namespace Halvenor
