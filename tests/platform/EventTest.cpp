/*
 * Checks that an event copes with handlers that come and go around its raises. Subscribe returns a
 * Subscription that owns the connection: resetting it or letting it go out of scope ends the
 * calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace platform {
namespace {

TEST(Event, HandlersJoiningOrLeavingDuringARaiseWaitForTheNextOne) {
  Event<int> event;
  std::vector<std::string> calls;
  Subscription second;
  Subscription late;
  // In the first raise this handler drops second before its turn and adds late, which has to wait;
  // the second raise then reaches first and late, the two still counted. The test on late prevents
  // a further subscription on the next raise.
  Subscription first = event.Subscribe([&](int value) {
    calls.push_back("first " + std::to_string(value));
    second.Reset();  // leaves before its turn in this very raise
    if (!late) late = event.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });
  second = event.Subscribe([&](int) { calls.push_back("second"); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
  EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, SubscriptionEndsWithItsOwnerAndMayOutliveTheEvent) {
  int calls = 0;
  Subscription outlives;
  {
    Event<> event;
    {
      Subscription scoped = event.Subscribe([&] { ++calls; });
      event.Raise();
    }
    event.Raise();
    EXPECT_EQ(event.SubscriberCount(), 0u);
    outlives = event.Subscribe([&] { ++calls; });
  }
  outlives.Reset();  // the event is gone: disconnecting is a no-op, not a crash
  EXPECT_EQ(calls, 1);
}

TEST(Event, HandlerMayUnsubscribeItself) {
  Event<> event;
  int calls = 0;
  Subscription self;
  self = event.Subscribe([&] {
    ++calls;
    self.Reset();
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
