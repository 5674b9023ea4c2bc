#pragma once

#include "online/save_status_client.h"

namespace Halvenor {

/// The server's clock, or the command that it sent instead.
struct ServerTimeResult : SaveStatusResult {
  bool success = false;
  std::int64_t serverUnixSeconds = 0;
  int beijingDateKey = 0;

  static ServerTimeResult Ok(std::int64_t serverUnixSeconds, int beijingDateKey);
  static ServerTimeResult Fail(std::string message = {});
  static ServerTimeResult Clear(std::string_view message);
  static ServerTimeResult ClientVersionUnsupported(std::string_view message);
};

class ServerTimeClient {
 public:
  explicit ServerTimeClient(const ServerConnection& server) : server_(server) {}

  /// Fails without a request for a player without a name. `state` must outlive the routine.
  Routine<ServerTimeResult> Fetch(const PlayerState& state) const;

 private:
  const ServerConnection& server_;
};

}  // namespace Halvenor
