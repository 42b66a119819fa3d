/*
 * Drives coroutines and named delayed calls through an engine stepped by hand, so each wake-up can
 * be pinned to a frame number or a time. Tests start tasks on the fixture's host component,
 * advance frames of a chosen length, and read what the tasks wrote into locals of the test.
 * Between them they cover the kinds of wait, nesting, and the ways a task ends: returning, being
 * stopped, throwing, or losing its object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Engine.h"
#include "platform/TaskWaits.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

struct Host : Component {};

class Tasks : public testing_support::EngineFixture {
 protected:
  Host& host = GameObject::Create("host").AddComponent<Host>();
};

// The coroutine keeps the reference, not a copy, so the caller's variable must outlive the task.
Task WaitThenMark(double seconds, int64_t& frame) {
  co_await WaitForSeconds(seconds);
  frame = Time::frameCount();
}

TEST_F(Tasks, GameSecondsWaitResumesInTheFrameThatCrossesIt) {
  int64_t resumedAt = -1;
  host.StartCoroutine(WaitThenMark(1.0, resumedAt));
  // 0.1 s steps do not sum to exactly 1.0 in binary; the tenth frame still counts as crossing.
  StepFrames(9, 0.1);
  EXPECT_EQ(resumedAt, -1);
  Step(0.1);
  EXPECT_EQ(resumedAt, 10);
}

TEST_F(Tasks, GameSecondsStandStillAtTimeScaleZeroButRealSecondsRun) {
  int64_t gameDone = -1;
  int64_t realDone = -1;
  host.StartCoroutine(WaitThenMark(0.5, gameDone));
  // The lambda captures nothing and takes its state as a parameter. Parameters live in the
  // coroutine's frame, whereas captures live in the lambda object, which is destroyed at the end
  // of this statement while the task is still waiting.
  host.StartCoroutine([](int64_t& frame) -> Task {
    co_await WaitForSecondsRealtime(0.5);
    frame = Time::frameCount();
  }(realDone));
  Time::SetTimeScale(0.0);
  // Five of these frames make 0.5 real seconds, hence realDone at 5. All twenty add nothing to
  // game time, so the other wait needs five more frames at scale 1 and ends in frame 25.
  StepFrames(20, 0.1);
  EXPECT_EQ(gameDone, -1);
  EXPECT_EQ(realDone, 5);
  Time::SetTimeScale(1.0);
  StepFrames(5, 0.1);
  EXPECT_EQ(gameDone, 25);
}

TEST_F(Tasks, RepeatingWaitCarriesOvershootInsteadOfDrifting) {
  std::vector<double> wakes;
  host.StartCoroutine([](std::vector<double>& out) -> Task {
    while (true) {
      co_await WaitForSeconds(0.6);
      out.push_back(Time::time());
    }
  }(wakes));
  // 0.25 s frames: 0.6 is crossed at 0.75; carrying 0.15, the next target is 1.2, crossed at 1.25
  // (1.5 without the carry); then 1.8, crossed at 2.0.
  StepFrames(8, 0.25);
  // Exact comparison works because multiples of 0.25 have no rounding error in binary.
  EXPECT_EQ(wakes, (std::vector<double>{0.75, 1.25, 2.0}));
}

TEST_F(Tasks, OneLongStallFiresOnceNotInABurst) {
  int wakes = 0;
  host.StartCoroutine([](int& count) -> Task {
    while (true) {
      co_await WaitForSeconds(0.05);
      ++count;
    }
  }(wakes));
  Step(0.3);  // six periods in one frame
  EXPECT_EQ(wakes, 1);
  Step(0.01);
  EXPECT_EQ(wakes, 1) << "the backlog beyond one period is dropped";
}

Task Inner(std::vector<std::string>& out) {
  out.push_back("inner start");
  co_await NextFrame();
  out.push_back("inner end");
}

// The log pins each resumption. Two frames pass first; the flag is set after frame 4 and seen in
// frame 5. Inner starts in that same frame, waits one more, and its end resumes this task still
// within frame 6.
Task Outer(std::vector<std::string>& out, const bool& flag) {
  co_await WaitFrames(2);
  out.push_back("after 2 frames @" + std::to_string(Time::frameCount()));
  co_await WaitUntil([&flag] { return flag; });
  out.push_back("condition @" + std::to_string(Time::frameCount()));
  co_await Inner(out);
  out.push_back("outer end @" + std::to_string(Time::frameCount()));
}

TEST_F(Tasks, FramesConditionsAndNestedTasksResumeWhenDue) {
  std::vector<std::string> log;
  bool ready = false;
  host.StartCoroutine(Outer(log, ready));
  StepFrames(4);
  ready = true;
  StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"after 2 frames @2", "condition @5", "inner start", "inner end",
                                           "outer end @6"}));
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), 0u);
}

// A condition that owns state is built as a named wait first (see WaitUntil).
Task WaitForShared(std::shared_ptr<bool> flag, int& done) {
  WaitUntil untilSet([flag] { return *flag; });
  co_await untilSet;
  ++done;
}

TEST_F(Tasks, ConditionOwningStateIsReleasedOnce) {
  auto flag = std::make_shared<bool>(false);
  int done = 0;
  host.StartCoroutine(WaitForShared(flag, done));
  StepFrames(2);
  *flag = true;
  StepFrames(2);
  EXPECT_EQ(done, 1);
  // The task held two more owners, its parameter and the lambda's capture. A release left out
  // would leave the count above 1.
  EXPECT_EQ(flag.use_count(), 1) << "the task let go of its condition";
}

TEST_F(Tasks, TasksEndWithTheirComponentAndOnDeactivation) {
  int ticks = 0;
  auto counter = [](int& count) -> Task {
    while (true) {
      co_await NextFrame();
      ++count;
    }
  };
  host.StartCoroutine(counter(ticks));
  Step();
  EXPECT_EQ(ticks, 1);
  host.gameObject().SetActive(false);
  Step();
  EXPECT_EQ(ticks, 1) << "deactivation stops the object's tasks";
  // Reactivation must not revive the first task: with both counting, the next step would take
  // ticks from 1 to 3 instead of 2.
  host.gameObject().SetActive(true);
  host.StartCoroutine(counter(ticks));
  Object::Destroy(host.gameObject());
  Step();
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), 0u);
  Step();
  EXPECT_EQ(ticks, 2) << "ran in the frame of the destroy, not after";
}

TEST_F(Tasks, StopCoroutineStopsOnlyThatTaskEvenFromInsideItself) {
  int a = 0;
  int b = 0;
  TaskHandle self;
  // Takes a pointer to the handle because the handle does not exist yet when the task is created.
  // It is read only at count 2, in the second frame, long after StartCoroutine's result was
  // assigned to self.
  auto counter = [](int& count, TaskHandle* stopSelf, Host& owner) -> Task {
    while (true) {
      co_await NextFrame();
      ++count;
      if (stopSelf && count == 2) owner.StopCoroutine(*stopSelf);
    }
  };
  self = host.StartCoroutine(counter(a, &self, host));
  host.StartCoroutine(counter(b, nullptr, host));
  StepFrames(5);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
}

TEST_F(Tasks, ExceptionEndsTheTaskWithALogLine) {
  testing_support::LogCapture capture;
  host.StartCoroutine([]() -> Task {
    // Waiting first makes the throw happen inside Step, which must survive it.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  Step();
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), 0u);
}

TEST_F(Tasks, StartingOnAnInactiveObjectIsRefused) {
  testing_support::LogCapture capture;
  host.gameObject().SetActive(false);
  EXPECT_FALSE(host.StartCoroutine([]() -> Task { co_return; }()));
  EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Tasks, SlowStepsComeAboutSevenTimesASecond) {
  int steps = 0;
  host.StartCoroutine([](int& count) -> Task {
    while (true) {
      co_await NextSlowStep();
      ++count;
    }
  }(steps));
  StepFrames(64 * 3);  // three seconds at 64 frames a second
  // Seven a second for three seconds is 21, with one either way allowed.
  EXPECT_NEAR(steps, 21, 1);
}

TEST_F(Tasks, DelayedCallsByName) {
  std::vector<std::string> calls;
  host.Invoke("once", 0.5, [&] { calls.push_back("once @" + std::to_string(Time::frameCount())); });
  host.InvokeRepeating("tick", 0.25, 0.25, [&] { calls.push_back("tick"); });
  EXPECT_TRUE(host.IsInvoking("once"));
  StepFrames(2, 0.25);
  // Frame 1 ends at 0.25 s with the first tick. Frame 2 reaches 0.5 s, where both calls are due
  // and "once" comes before the second tick.
  EXPECT_EQ(calls, (std::vector<std::string>{"tick", "once @2", "tick"}));
  EXPECT_FALSE(host.IsInvoking("once"));
  host.CancelInvoke("tick");
  EXPECT_FALSE(host.IsInvoking());
  StepFrames(4, 0.25);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace platform
