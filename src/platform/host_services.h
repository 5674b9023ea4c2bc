#pragma once

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scheduler.h"

namespace Halvenor {

/// All that a host gives the game, for the few places that wire things together. Everything else takes only the
/// services that it uses.
struct HostServices {
  Application& application;
  const Clock& clock;
  Scheduler& scheduler;
  Random& random;
  FileSystem& files;
  Preferences& preferences;
  HttpClient& http;
  Log& log;
};

}  // namespace Halvenor
