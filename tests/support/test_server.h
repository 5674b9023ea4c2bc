#pragma once

#include <optional>

#include "server/local_server.h"
#include "support/fake_log.h"
#include "support/temporary_directory.h"

namespace Halvenor {

/// A real server on a free loopback port, with its database in a temporary directory and dice that always fall alike.
class TestServer {
 public:
  explicit TestServer(const Clock& clock, ServerSettings settings = {}) : clock_(clock) {
    Restart(std::move(settings));
    url_ = server_->Url();
    options_.port = server_->Port();
  }

  /// The same for as long as this object lives.
  const std::string& Url() const { return url_; }

  Path DatabaseFile() const { return directory_.Root() / kServerDatabaseFileName; }

  /// To be read while no request is under way.
  const std::vector<std::string>& Warnings() const { return log_.warnings; }

  /// Connections are refused until `Restart`.
  void Stop() { server_.reset(); }

  /// Starts again on the same port and database, under other settings.
  void Restart(ServerSettings settings = {}) {
    options_.settings = std::move(settings);
    ++options_.seed;
    server_.emplace(options_, clock_, log_);
  }

 private:
  const Clock& clock_;
  TemporaryDirectory directory_;
  FakeLog log_;
  ServerOptions options_{.dataDirectory = directory_.Root()};
  std::string url_;
  std::optional<LocalServer> server_;
};

}  // namespace Halvenor
