#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Halvenor {

/// Keeps a handler listening to an `Event`. Dropping it unsubscribes; it may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> listening) : listening_(std::move(listening)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription other) noexcept {
    listening_.swap(other.listening_);
    return *this;
  }
  ~Subscription() {
    if (listening_) *listening_ = false;
  }

 private:
  std::shared_ptr<bool> listening_;
};

/// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
  void Clear() { subscriptions_.clear(); }

 private:
  std::vector<Subscription> subscriptions_;
};

/// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe or destroy the event itself:
/// one that joins is first called by the next `Raise`, and one that has left is not called again.
template <typename... Arguments>
class Event {
 public:
  using Handler = std::function<void(const Arguments&...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    for (const auto& listener : listeners_) listener->listening = false;
  }

  Subscription Subscribe(Handler handler) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->listening; });
    const auto& listener = listeners_.emplace_back(std::make_shared<Listener>(Listener{std::move(handler)}));
    return Subscription(std::shared_ptr<bool>(listener, &listener->listening));
  }

  void Raise(const Arguments&... arguments) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener->listening) listener->handler(arguments...);
    }
  }

 private:
  struct Listener {
    Handler handler;
    bool listening = true;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace Halvenor
