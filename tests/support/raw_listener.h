#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Halvenor {

/// Listens on a free loopback port and plays the server's side of one connection, byte by byte as a test says.
class RawListener {
 public:
  /// Sends bytes to the client; false once it has hung up.
  using Writer = std::function<bool(std::string_view)>;

  /// `play` runs on another thread once the request has begun to arrive. The connection then stays open until the
  /// client closes it, unless `hangUp` is set.
  explicit RawListener(std::function<void(const Writer&)> play, bool hangUp = false);
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;
  ~RawListener();

  std::string Url() const;

  /// Waits for the connection to end and gives all that the client sent.
  std::string Received();

 private:
  int socket_;
  std::string received_;
  std::jthread thread_;
};

}  // namespace Halvenor
