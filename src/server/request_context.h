#pragma once

#include <optional>

#include "platform/random.h"
#include "server/reply.h"
#include "server/server_settings.h"
#include "server/server_store.h"

namespace Halvenor {

/// What an endpoint works with during one request. Its changes to the store are kept unless it throws.
struct RequestContext {
  ServerStore& store;
  const ServerSettings& settings;
  Random& random;
  Log& log;
  std::int64_t nowUnixSeconds = 0;

  /// Why the settings forbid a save code, if they do.
  std::optional<Refusal> CheckSaveCode(const std::string& saveCode) const;

  /// Why a device may no longer play a save, if there is a reason. Being unknown is none.
  std::optional<Refusal> CheckPlayer(const SaveIdentity& identity) const;

  /// As `CheckPlayer`, and also refuses a save code that another device holds.
  std::optional<Refusal> CheckHolder(const SaveIdentity& identity) const;
};

bool IsWellFormed(const SaveIdentity& identity);

}  // namespace Halvenor
