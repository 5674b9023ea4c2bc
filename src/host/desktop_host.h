#pragma once

#include <cstdint>

#include "host/curl_http_client.h"
#include "host/data_directory.h"
#include "host/desktop_application.h"
#include "host/disk_file_system.h"
#include "host/file_preferences.h"
#include "host/fonts.h"
#include "host/stderr_log.h"
#include "platform/host_services.h"
#include "uikit/scene.h"

namespace Halvenor {

/// The desktop's real services and an empty scene. A program builds the game in the scene, and then runs it in a
/// `DesktopWindow` or under a driver.
struct DesktopHost {
  /// Throws `HostError` when the directory cannot be had or the font is missing.
  DesktopHost(const Path& dataDirectory, const Clock& gameClock, std::uint64_t seed)
      : directory(dataDirectory), clock(gameClock), random(seed) {}

  DataDirectory directory;
  const Clock& clock;
  SeededRandom random;
  StderrLog log;
  DesktopApplication application{directory.Root()};
  DiskFileSystem files;
  FilePreferences preferences{files, directory.Root(), log};
  CurlHttpClient http;
  Scheduler scheduler{clock};
  HostServices services{application, clock, scheduler, random, files, preferences, http, log};
  Fonts fonts;
  Scene scene{scheduler, clock, fonts};
};

}  // namespace Halvenor
