/*
 * Checks the event side of the dispatcher: the arguments an event carries and the subscriber list
 * that receives them. Add hands out an id, Remove takes it back, and Invoke calls the subscribers
 * in the order they were added. A SyncHandler bundles an event with its arguments for a later run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SyncEventArgs.h"
#include "foundation/SyncEventHandler.h"
#include "foundation/SyncHandler.h"

namespace tessel {
namespace {

TEST(SyncEventArgs, ErrorFlagIsSetExactlyWhenAMessageWasGiven) {
  struct Case {
    const char* name;
    std::optional<std::string> message;
    bool expectedFlag;
  };
  // Presence decides, not content: an empty message still sets the flag.
  const Case cases[] = {
      {"WithMessage", "err", true},
      {"WithEmptyMessage", "", true},
      {"WithoutMessage", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The strings are wrapped explicitly because any_cast needs the exact type; a bare literal
    // would be held as a const char pointer, and the cast to std::string would throw.
    SyncEventArgs args(std::string("sender"), 5, {}, std::string("reward"), c.message);
    EXPECT_EQ(args.ErrorFlag(), c.expectedFlag);
    EXPECT_EQ(args.ErrorMessage(), c.message);
    EXPECT_EQ(std::any_cast<std::string>(args.Sender()), "sender");
    EXPECT_EQ(std::any_cast<int>(args.Data()), 5);
    EXPECT_FALSE(args.ParamA().has_value());
    EXPECT_EQ(std::any_cast<std::string>(args.ParamB()), "reward");
  }
}

TEST(SyncEventHandler, RunsSubscribersInOrderUntilRemoved) {
  SyncEventHandler event("OnLoaded");
  std::vector<int> calls;
  auto first = event.Add([&](const std::any&, const SyncEventArgs&) { calls.push_back(1); });
  event.Add([&](const std::any&, const SyncEventArgs&) { calls.push_back(2); });
  event.Invoke({}, SyncEventArgs());
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  event.Invoke({}, SyncEventArgs());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(SyncEventHandler, EmptyCallbackIsRefused) {
  SyncEventHandler event;
  // Id 0 stands for a refused subscription, and removing it reports false.
  EXPECT_EQ(event.Add(nullptr), 0u);
  EXPECT_TRUE(event.Empty());
  EXPECT_FALSE(event.Remove(0));
}

TEST(SyncEventHandler, QueuedCallNeverReachesAListenerThatLeftBeforeItRan) {
  SyncEventHandler event("OnClosed");
  int calls = 0;
  auto id = event.Add([&](const std::any&, const SyncEventArgs&) { ++calls; });
  auto queued = std::make_shared<SyncHandler>(event, SyncEventArgs(), 3);
  EXPECT_EQ(queued->name(), "OnClosed");
  event.Remove(id);  // the listener's object is destroyed while the call waits in the queue
  queued->exe({});
  EXPECT_EQ(calls, 0);
}

TEST(SyncEventHandler, SubscriberRemovedOrAddedDuringACallIsSkippedThisTime) {
  SyncEventHandler event;
  std::vector<std::string> calls;
  // Declared ahead because the first callback captures it by reference and reads it only when
  // Invoke runs, after the id has been filled in.
  SyncEventHandler::SubscriberId second = 0;
  event.Add([&](const std::any&, const SyncEventArgs&) {
    calls.push_back("first");
    event.Remove(second);
    event.Add([&](const std::any&, const SyncEventArgs&) { calls.push_back("late"); });
  });
  second = event.Add([&](const std::any&, const SyncEventArgs&) { calls.push_back("second"); });
  event.Invoke({}, SyncEventArgs());
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace tessel
