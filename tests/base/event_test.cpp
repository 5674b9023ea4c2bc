/*
 * Checks that handlers can change or destroy an Event while it is being raised.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace Halvenor {
namespace {

TEST(Event, HandlersMayJoinAndLeaveWhileItIsRaised) {
  Event<int> event;
  std::string calls;
  Subscription second;
  Subscription third;
  Subscription first = event.Subscribe([&](int) {
    // The handler drops its own subscription and goes on running. The second is gone before its
    // turn, and the third, added during the first raise, is called only from the next one.
    first = {};
    second = {};
    third = event.Subscribe([&](int) { calls += 'c'; });
    calls += 'a';
  });
  second = event.Subscribe([&](int) { calls += 'b'; });

  event.Raise(1);
  EXPECT_EQ(calls, "a");
  event.Raise(2);
  EXPECT_EQ(calls, "ac");
}

TEST(Event, AHandlerMayDestroyIt) {
  auto event = std::make_unique<Event<>>();
  Subscriptions subscriptions;
  subscriptions += event->Subscribe([&] { event.reset(); });
  subscriptions += event->Subscribe([] { ADD_FAILURE() << "called by an event that is gone"; });
  event->Raise();
  EXPECT_EQ(event, nullptr);
}

}  // namespace
}  // namespace Halvenor
