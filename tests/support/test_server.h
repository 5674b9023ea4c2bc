#pragma once

#include <optional>

#include "server/local_server.h"
#include "support/fake_log.h"
#include "support/temporary_directory.h"

namespace Halvenor {

/// A real server on a free loopback port, with its database in a temporary directory or one the test names, and dice
/// that always fall alike.
class TestServer {
 public:
  explicit TestServer(const Clock& clock, ServerSettings settings = {})
      : clock_(clock), temporary_(std::in_place), options_{.dataDirectory = temporary_->Root()} {
    Start(std::move(settings));
  }

  /// Keeps its database in `dataDirectory`, which the server makes when it is missing and leaves behind.
  TestServer(const Clock& clock, Path dataDirectory, ServerSettings settings = {})
      : clock_(clock), options_{.dataDirectory = std::move(dataDirectory)} {
    Start(std::move(settings));
  }

  /// The same for as long as this object lives.
  const std::string& Url() const { return url_; }

  Path DatabaseFile() const { return options_.dataDirectory / kServerDatabaseFileName; }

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
  void Start(ServerSettings settings) {
    Restart(std::move(settings));
    url_ = server_->Url();
    options_.port = server_->Port();
  }

  const Clock& clock_;
  std::optional<TemporaryDirectory> temporary_;
  FakeLog log_;
  ServerOptions options_;
  std::string url_;
  std::optional<LocalServer> server_;
};

}  // namespace Halvenor
