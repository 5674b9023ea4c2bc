
/*
 * Runs the server as a program of its own. The command line is turned into server options, the
 * server starts, and the main thread sleeps until SIGTERM or SIGINT arrives. Errors in the options
 * or the settings are thrown, and `RunProgram` reports them.
 */
#include <csignal>

#include "app/program.h"
#include "base/text.h"
#include "host/disk_file_system.h"
#include "host/stderr_log.h"
#include "host/system_clock.h"
#include "platform/entropy.h"
#include "platform/json_value.h"
#include "server/local_server.h"

namespace Halvenor {
namespace {

struct CommandLine {
  std::string dataDirectory;
  // Loopback, so other machines can connect only if another address is given.
  std::string listenAddress = "127.0.0.1:5055";
  std::string settingsFile;
};

/// Reads HOST:PORT, where an IPv6 host stands in brackets.
void SetListenAddress(ServerOptions& options, std::string_view address) {
  // The last colon counts, since an IPv6 host has its own: [::1]:5055 gives the host ::1 and the
  // port 5055.
  const std::size_t colon = address.rfind(':');
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const auto port = colon == std::string_view::npos ? std::nullopt : ParseInteger(address.substr(colon + 1));
  // Refuses "localhost" (no port), ":5055" (no host) and "localhost:65536" (beyond 16 bits). The
  // range is checked here, before the cast below.
  if (host.empty() || !port || !std::in_range<std::uint16_t>(*port)) {
    throw std::runtime_error(Concat("--listen takes HOST:PORT, not ", address, "."));
  }
  options.host = host;
  options.port = static_cast<int>(*port);
}

ServerSettings LoadSettings(const Path& file) {
  try {
    return ParseServerSettings(DiskFileSystem().Read(file));
  } catch (const JsonError& error) {
    // Names the file in a parsing error; a failure of another type passes through unchanged.
    throw std::runtime_error(Concat(file.string(), ": ", error.what()));
  }
}

void ServeUntilStopped(const CommandLine& commandLine) {
  ServerOptions options{.dataDirectory = commandLine.dataDirectory, .seed = FreshSeed()};
  SetListenAddress(options, commandLine.listenAddress);
  if (!commandLine.settingsFile.empty()) options.settings = LoadSettings(commandLine.settingsFile);

  // Blocked before the server starts its threads, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // New threads inherit this mask. If one had the signals unblocked, a signal could end the
  // process there without running any destructor.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const SystemClock clock;
  StderrLog log;
  // Declared after the clock and the log that it is given, so it is destroyed before them.
  const LocalServer server(options, clock, log);
  log.Info(Concat("Listening on ", server.Url()));
  int received = 0;
  // Returns once a stop signal is pending; leaving the function then destroys the server in the
  // normal way.
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace Halvenor

int main(int argc, char** argv) {
  Halvenor::CommandLine commandLine;
  CLI::App app("The server of Halvenor: time, cloud saves, the lottery and gift codes.", "halvenor-server");
  app.add_option("--data-dir", commandLine.dataDirectory, "Where the database is kept")->required()->type_name("DIR");
  app.add_option("--listen", commandLine.listenAddress, "The address to listen on; port 0 takes a free one")
      ->capture_default_str()
      ->type_name("HOST:PORT");
  app.add_option("--config", commandLine.settingsFile, "A JSON settings file")->type_name("FILE");
  return Halvenor::RunProgram(app, argc, argv, [&] { Halvenor::ServeUntilStopped(commandLine); });
}
