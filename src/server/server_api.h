#pragma once

#include <mutex>

#include "platform/clock.h"
#include "server/request_context.h"

namespace Halvenor {

/// The server's endpoints, apart from HTTP. Any thread may call them; they run one at a time, each as one transaction,
/// and answer whatever happens.
class ServerApi {
 public:
  /// Throws when the database cannot be opened or made.
  ServerApi(Path databaseFile, ServerSettings settings, std::uint64_t seed, const Clock& clock, Log& log);

  static bool IsPostEndpoint(std::string_view path);

  Reply Post(std::string_view path, std::string_view body);
  Reply GetLotteryConfig(std::string_view clientVersion) const;

 private:
  const Path databaseFile_;
  const ServerSettings settings_;
  const Clock& clock_;

  std::mutex mutex_;
  Log& log_;
  SeededRandom random_;
};

}  // namespace Halvenor
