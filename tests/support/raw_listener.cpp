/*
 * Accepts a single connection on a background thread, hands the test's script a way to send raw
 * bytes, and gathers what the client sends until it closes. Only that thread touches `received_`
 * while it runs, so the text may be read without a lock once the thread is joined.
 */
#include "support/raw_listener.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "base/text.h"

namespace Halvenor {
namespace {

bool ReceiveSome(int connection, std::string& received) {
  std::array<char, 4096> buffer{};
  const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
  if (count > 0) received.append(buffer.data(), static_cast<std::size_t>(count));
  return count > 0;
}

}  // namespace

RawListener::RawListener(std::function<void(const Writer&)> play, bool hangUp)
    : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, so the system picks a free one, which `Url` later asks the socket
  // for.
  const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 1) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
  thread_ = std::jthread([this, play = std::move(play), hangUp] {
    const int connection = accept(socket_, nullptr, nullptr);
    if (connection < 0) return;
    ReceiveSome(connection, received_);
    play([&](std::string_view bytes) { return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; });
    // Only the sending side is closed: the client sees the end of the stream, while the loop below
    // can still read from it.
    if (hangUp) shutdown(connection, SHUT_WR);
    while (ReceiveSome(connection, received_)) {
    }
    close(connection);
  });
}

RawListener::~RawListener() {
  // Wakes a thread still blocked in `accept`, which then returns an error; without this the join
  // would wait forever when no client came.
  shutdown(socket_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(socket_);
}

std::string RawListener::Url() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
  return Concat("http://127.0.0.1:", ntohs(address.sin_port));
}

std::string RawListener::Received() {
  // Call it once: joining a second time throws. The destructor tests `joinable` because the thread
  // may already have been joined here.
  thread_.join();
  return received_;
}

}  // namespace Halvenor
