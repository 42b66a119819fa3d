/*
 * Checks a dispatcher that takes calls from any thread and runs them on one main thread, smaller
 * priority numbers first. The thread running the test usually plays the main thread, while
 * FromWorker supplies calls from elsewhere. SyncCallHandler queues a call and, on the main thread,
 * normally makes one pass as well; onUpdate makes a pass on demand. A pass either runs the front
 * call or removes one that has already run, so a call takes two passes, and the tests count on
 * that. SyncCallWait lets a worker block until a call completes or a timeout ends.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/SyncHandlerManager.h"
#include "support/LogCapture.h"

namespace tessel {
namespace {

using namespace std::chrono_literals;

// Runs `work` on a thread of its own and waits for it: a service callback arriving off the main thread.
void FromWorker(const std::function<void()>& work) {
  // The join is what lets tests pass lambdas that capture locals by reference and read the results
  // straight afterwards without locks.
  std::thread(work).join();
}

class SyncHandlerManagerTest : public ::testing::Test {
 protected:
  // A call that records its name, and whether it ran on the main thread, when it runs.
  std::shared_ptr<SyncHandler> Recording(const std::string& name, std::int32_t priority) {
    // The event ends with this function, yet the call made from it still runs the subscriber, so a
    // queued call does not need the event object to live on. The callback does use the fixture and
    // must not outlast it.
    SyncEventHandler event(name);
    event.Add([this, name](const std::any&, const SyncEventArgs&) {
      if (std::this_thread::get_id() != _mainThread) ranOffMainThread = true;
      ran.push_back(name);
    });
    return std::make_shared<SyncHandler>(event, SyncEventArgs(), priority);
  }

  testing_support::LogCapture log;
  SyncHandlerManager manager;
  std::vector<std::string> ran;
  bool ranOffMainThread = false;

 private:
  std::thread::id _mainThread = std::this_thread::get_id();
};

struct OrderCase {
  const char* name;
  std::vector<std::pair<std::string, std::int32_t>> queued;
  std::vector<std::string> expectedOrder;
};

class SyncHandlerManagerOrder : public SyncHandlerManagerTest,
                                public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SyncHandlerManagerOrder, EachPassRunsOneCallOrRemovesTheOneThatRan) {
  const OrderCase& c = GetParam();
  // Queuing from a worker keeps the first call from running at once, so the whole queue stands
  // before the first pass.
  FromWorker([&] {
    for (const auto& [name, priority] : c.queued)
      EXPECT_TRUE(manager.SyncCallHandler(Recording(name, priority)));
  });
  EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread";
  const auto n = static_cast<std::int32_t>(c.queued.size());
  ASSERT_EQ(manager.HandlerCount(), n);

  // With three calls, pass 1 runs the first and the count stays 3, pass 2 drops it to 2, and so on
  // to pass 6, which leaves 0.
  for (std::int32_t done = 1; done <= n; ++done) {
    manager.onUpdate();
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(done)) << "pass " << 2 * done - 1 << " runs the next call";
    EXPECT_EQ(manager.HandlerCount(), n - done + 1) << "the call that ran stays queued until the next pass";
    manager.onUpdate();
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(done)) << "pass " << 2 * done << " only removes";
    EXPECT_EQ(manager.HandlerCount(), n - done);
  }
  manager.onUpdate();
  EXPECT_EQ(ran, c.expectedOrder);
  EXPECT_FALSE(ranOffMainThread);
}

// In the mixed case -1 goes first, the two zeros follow as B then D in the order they came, then C
// with 1, and last A and E with 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncHandlerManagerOrder,
    ::testing::Values(OrderCase{"SmallerNumberFirst", {{"A", 2}, {"B", 0}, {"C", 1}}, {"B", "C", "A"}},
                      OrderCase{"EqualNumbersFirstInFirstOut", {{"D", 1}, {"E", 1}}, {"D", "E"}},
                      OrderCase{"TiesAmongMixed",
                                {{"A", 2}, {"B", 0}, {"C", 1}, {"D", 0}, {"E", 2}, {"F", -1}},
                                {"F", "B", "D", "C", "A", "E"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncHandlerManagerTest, CallHandedInOnTheMainThreadRunsAtOnceWhenNothingWaitsBeforeIt) {
  std::any seenSender;
  std::string seenReward;
  SyncEventHandler event("OnRewarded");
  event.Add([&](const std::any& sender, const SyncEventArgs& args) {
    seenSender = sender;
    seenReward = std::any_cast<std::string>(args.ParamB());
  });
  auto rewarded = std::make_shared<SyncHandler>(event, SyncEventArgs({}, {}, {}, std::string("coins")), 0);
  EXPECT_TRUE(manager.SyncCallHandler(rewarded));
  EXPECT_TRUE(rewarded->completed());
  EXPECT_EQ(seenReward, "coins");
  EXPECT_EQ(std::any_cast<SyncHandlerManager*>(seenSender), &manager);
  EXPECT_TRUE(log.Contains("OnRewarded (priority 0)"));

  EXPECT_FALSE(manager.SyncCallHandler(nullptr));
  EXPECT_FALSE(manager.SyncCallMethod("Nothing", nullptr));
  bool methodRan = false;
  EXPECT_TRUE(manager.SyncCallMethod("RefreshButtons", [&] { methodRan = true; }));
  EXPECT_FALSE(methodRan) << "it queues behind the completed reward call, which this pass only removes";
  manager.onUpdate();
  EXPECT_TRUE(methodRan);
  EXPECT_TRUE(log.Contains("RefreshButtons (priority 0)"));
}

TEST_F(SyncHandlerManagerTest, CallHandedInOnTheMainThreadWaitsBehindAnEarlierQueuedCall) {
  FromWorker([&] { manager.SyncCallHandler(Recording("Queued", 0)); });
  // This hand-in makes one pass, which goes to Queued at the front. The three passes that follow
  // remove Queued, run Inline and remove Inline.
  manager.SyncCallHandler(Recording("Inline", 1));
  EXPECT_EQ(ran, (std::vector<std::string>{"Queued"}));
  for (int pass = 0; pass < 3; ++pass) manager.onUpdate();
  EXPECT_EQ(ran, (std::vector<std::string>{"Queued", "Inline"}));
  EXPECT_EQ(manager.HandlerCount(), 0);
}

// The inner call is queued while the outer one is still running, so its priority may place it
// behind the outer call, level with it or, with 3 and 0, in front of it.
struct ReentryCase {
  const char* name;
  std::int32_t outerPriority;
  std::int32_t innerPriority;
};

class SyncHandlerManagerReentry : public SyncHandlerManagerTest,
                                  public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(SyncHandlerManagerReentry, CallbackThatDispatchesOnTheMainThreadRunsOnceAndSoDoesItsCall) {
  const ReentryCase& c = GetParam();
  int outerRuns = 0;
  int innerRuns = 0;
  int depth = 0;
  int maxDepth = 0;
  // Raises the depth and records the peak; each callback lowers it again as its last step. A call
  // run inside another would push the peak to 2.
  auto track = [&](int& runs) {
    ++runs;
    maxDepth = std::max(maxDepth, ++depth);
  };
  SyncEventHandler inner("Inner");
  inner.Add([&](const std::any&, const SyncEventArgs&) {
    track(innerRuns);
    --depth;
  });
  SyncEventHandler outer("Outer");
  outer.Add([&](const std::any&, const SyncEventArgs&) {
    track(outerRuns);
    manager.SyncCallHandler(std::make_shared<SyncHandler>(inner, SyncEventArgs(), c.innerPriority));
    --depth;
  });

  FromWorker([&] {
    manager.SyncCallHandler(std::make_shared<SyncHandler>(outer, SyncEventArgs(), c.outerPriority));
  });
  // Two calls need four passes, run and remove for each; the other two would expose a second run.
  for (int pass = 0; pass < 6; ++pass) manager.onUpdate();
  EXPECT_EQ(outerRuns, 1);
  EXPECT_EQ(innerRuns, 1);
  EXPECT_EQ(maxDepth, 1) << "no callback runs inside another";
  EXPECT_EQ(manager.HandlerCount(), 0);

  // The same from a call that runs inline, inside SyncCallHandler on the main thread.
  outerRuns = innerRuns = maxDepth = 0;
  manager.SyncCallHandler(std::make_shared<SyncHandler>(outer, SyncEventArgs(), c.outerPriority));
  EXPECT_EQ(outerRuns, 1);
  for (int pass = 0; pass < 6; ++pass) manager.onUpdate();
  EXPECT_EQ(outerRuns, 1);
  EXPECT_EQ(innerRuns, 1);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(manager.HandlerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SyncHandlerManagerReentry,
                         ::testing::Values(ReentryCase{"SamePriority", 0, 0}, ReentryCase{"InnerLater", 0, 3},
                                           ReentryCase{"InnerEarlier", 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncHandlerManagerTest, ThrowingCallbackIsLoggedAndDroppedSoLaterCallsRun) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* expectedLog;
  };
  const Case cases[] = {
      {"StandardException", [] { throw std::runtime_error("reward table missing"); },
       "Failing (priority 1) threw: reward table missing; dropped"},
      {"OtherException", [] { throw 42; }, "Failing (priority 1) threw a non-standard exception; dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    log.Clear();
    SyncEventHandler failing("Failing");
    failing.Add([&](const std::any&, const SyncEventArgs&) { c.fail(); });
    // Both calls get priority 1, so the failing one, queued first, also runs first, and Closed
    // shows whether the pump went on.
    auto failed = std::make_shared<SyncHandler>(failing, SyncEventArgs(), 1);
    FromWorker([&] {
      manager.SyncCallHandler(failed);
      manager.SyncCallHandler(Recording("Closed", 1));
    });
    for (int pass = 0; pass < 4; ++pass) EXPECT_NO_THROW(manager.onUpdate());
    EXPECT_TRUE(log.Contains(c.expectedLog));
    // A throw still marks the call as completed, so code that polls completed(), as the stress
    // test does, does not go on waiting for it.
    EXPECT_TRUE(failed->completed());
    EXPECT_EQ(ran, (std::vector<std::string>{"Closed"}));
    EXPECT_EQ(manager.HandlerCount(), 0);
  }
}

TEST_F(SyncHandlerManagerTest, StressEveryCallFromFourThreadsRunsExactlyOnce) {
  constexpr int kThreads = 4;
  constexpr int kCallsPerThread = 2500;
  constexpr int kCalls = kThreads * kCallsPerThread;
  manager.SetDiagnosticsEnabled(false);
  std::vector<int> runs(kCalls, 0);  // written by callbacks, which run on this thread only
  int totalRuns = 0;
  std::atomic<bool> offMainThread{false};
  const auto mainThread = std::this_thread::get_id();

  // Counts four workers and the pumping thread, so that all five start together.
  std::latch start(kThreads + 1);
  std::atomic<int> workersDone{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < kCallsPerThread; ++i) {
        // Gives every call its own slot: thread 2 with i = 10 gets 2 * 2500 + 10 = 5010, and the
        // ids run from 0 to 9999. The priority (id * 7) % 4 goes 0, 3, 2, 1 for successive ids
        // from 0.
        const int id = t * kCallsPerThread + i;
        SyncEventHandler event("Stress");
        event.Add([&, id](const std::any&, const SyncEventArgs&) {
          if (std::this_thread::get_id() != mainThread) offMainThread = true;
          ++runs[id];
          ++totalRuns;
        });
        // Mixed priorities put new calls in front of a completed front entry, where a removal that
        // is not tied to the entry it tested would take the newcomer.
        auto call = std::make_shared<SyncHandler>(event, SyncEventArgs(), (id * 7) % 4);
        manager.SyncCallHandler(call);
        // Waiting for each call keeps the queue short, so new calls keep arriving while the pump is
        // between running a front entry and removing it. A lost call never completes: give up on it
        // after a second and go on.
        const auto givingUp = std::chrono::steady_clock::now() + 1s;
        while (!call->completed() && std::chrono::steady_clock::now() < givingUp) std::this_thread::yield();
      }
      // Raised only after this worker's last hand-in. The pump loop reads it before the queue
      // length, so once it sees all four done and an empty queue, nothing more can arrive.
      ++workersDone;
    });
  }
  start.arrive_and_wait();
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // Pump until every call has been handed in and the queue is empty: a lost call then shows up as a
  // shortfall, a doubled one as a second run.
  while (workersDone < kThreads || manager.HandlerCount() > 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the queue did not drain";
      break;
    }
    manager.onUpdate();
  }
  for (auto& worker : workers) worker.join();

  EXPECT_EQ(totalRuns, kCalls);
  EXPECT_EQ(manager.HandlerCount(), 0);
  EXPECT_FALSE(offMainThread);
  // Checks each slot, because a lost call and a doubled one would cancel out in totalRuns.
  int wrong = 0;
  for (int count : runs) wrong += count != 1;
  EXPECT_EQ(wrong, 0) << "calls that did not run exactly once";
}

TEST_F(SyncHandlerManagerTest, SyncCallWaitGivesUpAfterItsTimeout) {
  struct Case {
    const char* name;
    std::chrono::milliseconds timeout;
    std::chrono::milliseconds atLeast;
    std::chrono::milliseconds below;
  };
  const Case cases[] = {
      {"ZeroReturnsAtOnce", 0ms, 0ms, 40ms},
      {"NegativeCountsAsZero", -5ms, 0ms, 40ms},
      {"ReturnsAboutAtTheTimeout", 120ms, 120ms, 600ms},
  };
  // Never handed to the manager, so each wait below can end by its timeout alone.
  auto neverRuns = Recording("NeverRuns", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool result = true;
    std::chrono::steady_clock::duration elapsed{};
    FromWorker([&] {
      const auto began = std::chrono::steady_clock::now();
      result = manager.SyncCallWait(neverRuns, c.timeout);
      elapsed = std::chrono::steady_clock::now() - began;
    });
    EXPECT_FALSE(result);
    EXPECT_GE(elapsed, c.atLeast);
    EXPECT_LT(elapsed, c.below);
  }
  bool nullResult = true;
  FromWorker([&] { nullResult = manager.SyncCallWait(nullptr, 1000ms); });
  EXPECT_FALSE(nullResult);
}

TEST_F(SyncHandlerManagerTest, SyncCallWaitReturnsOnceTheMainThreadHasRunTheCall) {
  int payload = 0;  // written by the callback on the main thread, read by the worker after the wait
  SyncEventHandler event("Loaded");
  event.Add([&](const std::any&, const SyncEventArgs&) { payload = 7; });
  auto loaded = std::make_shared<SyncHandler>(event, SyncEventArgs(), 0);

  std::atomic<bool> workerDone{false};
  bool result = false;
  int seenPayload = 0;
  std::chrono::steady_clock::duration elapsed{};
  std::thread worker([&] {
    const auto began = std::chrono::steady_clock::now();
    manager.SyncCallHandler(loaded);
    result = manager.SyncCallWait(loaded, 5000ms);
    elapsed = std::chrono::steady_clock::now() - began;
    // payload is a plain int, so it is read only when the wait reports completion; the callback's
    // write on the other thread must be visible by then.
    if (result) seenPayload = payload;
    workerDone = true;
  });
  // The main thread has to keep pumping while the worker is blocked, or the call would never run
  // and the wait would use up its five seconds.
  while (!workerDone) {
    manager.onUpdate();
    std::this_thread::sleep_for(1ms);
  }
  worker.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(seenPayload, 7);
  EXPECT_LT(elapsed, 2000ms);
}

// Waiting here would block the one thread that can run the call, so the wait gives up and logs
// instead. Once a pass has run the call, the same wait reports true.
TEST_F(SyncHandlerManagerTest, SyncCallWaitOnTheMainThreadReturnsAtOnce) {
  auto queued = Recording("Queued", 0);
  FromWorker([&] { manager.SyncCallHandler(queued); });
  const auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(manager.SyncCallWait(queued, 5000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1000ms);
  EXPECT_TRUE(log.Contains("SyncCallWait on the main thread"));
  manager.onUpdate();
  EXPECT_TRUE(manager.SyncCallWait(queued, 5000ms));
}

TEST(SyncHandlerManager, MainThreadIsTheOneThatStartedItAndOnlyItPumps) {
  testing_support::LogCapture log;
  std::unique_ptr<SyncHandlerManager> manager;
  // The worker that builds the manager counts as its main thread until onStart moves that role to
  // the thread calling it. Until then this thread can queue a call, but its passes are ignored.
  FromWorker([&] { manager = std::make_unique<SyncHandlerManager>(); });
  int runs = 0;
  EXPECT_TRUE(manager->SyncCallMethod("Started", [&] { ++runs; }));
  EXPECT_EQ(runs, 0) << "this thread is not the main thread yet";
  manager->onUpdate();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(log.Contains("CallHandlerList called off the main thread; ignored"));

  manager->onStart();
  manager->onUpdate();
  EXPECT_EQ(runs, 1);
  // The call has run but is still queued, so a pass taken by the wrong thread would show as a
  // count of 0.
  FromWorker([&] { manager->onUpdate(); });
  EXPECT_EQ(manager->HandlerCount(), 1) << "a worker's pass removes nothing";
  manager->onUpdate();
  EXPECT_EQ(manager->HandlerCount(), 0);
}

TEST(SyncHandlerManager, QueuedCallsAreDroppedWithTheDispatcher) {
  int runs = 0;
  SyncEventHandler event("Dropped");
  event.Add([&](const std::any&, const SyncEventArgs&) { ++runs; });
  // The test holds its own reference, so completed() can still be read after the manager is gone.
  auto dropped = std::make_shared<SyncHandler>(event, SyncEventArgs(), 0);
  {
    SyncHandlerManager manager;
    FromWorker([&] { manager.SyncCallHandler(dropped); });
    testing_support::LogCapture log;
    manager.AddCallHandler(nullptr);
    EXPECT_TRUE(log.Contains("AddCallHandler: no handler given"));
    EXPECT_EQ(manager.HandlerCount(), 1);
  }
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(dropped->completed());
}

}  // namespace
}  // namespace tessel
