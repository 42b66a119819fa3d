#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Task.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"

namespace platform {

// The waits a Task can `co_await`. Each records what the task waits for; the scheduler checks once per
// frame, after Update, and resumes the task in the first frame where the wait is over.

namespace detail {

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  static TaskState& StateOf(std::coroutine_handle<Task::promise_type> handle) {
    return *handle.promise().state;
  }
};

struct SecondsWait : WaitBase {
  double seconds;
  int clock;  // 0: game time, 1: unscaled time
  void await_suspend(std::coroutine_handle<Task::promise_type> handle) const noexcept {
    TaskState& state = StateOf(handle);
    const TimeState& t = state.scheduler->time();
    if (seconds <= 0.0) {
      state.wait = WaitKind::NextFrame;
      state.targetFrame = t.frameCount + 1;
      return;
    }
    double now = clock == 0 ? t.time : t.unscaledTime;
    // Carry the overshoot of a wait that ended this very frame, up to one whole period: a repeating
    // timer then keeps its rhythm, and one long stall does not make it fire in a burst.
    double base = now;
    if (state.lastWakeFrame[clock] == t.frameCount && now - state.lastDue[clock] < seconds) {
      base = state.lastDue[clock];
    }
    state.wait = clock == 0 ? WaitKind::GameSeconds : WaitKind::RealSeconds;
    state.target = base + seconds;
  }
};

}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitBase {
  void await_suspend(std::coroutine_handle<Task::promise_type> handle) const noexcept {
    TaskState& state = StateOf(handle);
    state.wait = WaitKind::NextFrame;
    state.targetFrame = state.scheduler->time().frameCount + 1;
  }
};

// Resumes `frames` frames later; 0 or less does not wait.
struct WaitFrames : detail::WaitBase {
  int64_t frames;
  explicit WaitFrames(int64_t count) : frames(count) {}
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(std::coroutine_handle<Task::promise_type> handle) const noexcept {
    TaskState& state = StateOf(handle);
    state.wait = WaitKind::Frames;
    state.targetFrame = state.scheduler->time().frameCount + frames;
  }
};

// Game seconds: scaled, so nothing passes while the time scale is 0. 0 or less waits one frame.
struct WaitForSeconds : detail::SecondsWait {
  explicit WaitForSeconds(double s) : SecondsWait{{}, s, 0} {}
};

// Unscaled seconds: they pass whatever the time scale.
struct WaitForSecondsRealtime : detail::SecondsWait {
  explicit WaitForSecondsRealtime(double s) : SecondsWait{{}, s, 1} {}
};

// Resumes once the condition holds; does not wait at all when it already holds.
// GCC 12 destroys the temporaries of a co_await expression twice, so a condition that owns state
// (a lambda capturing a shared_ptr or a string by value) must be made a named wait first:
//   WaitUntil ready([data] { return data->done; });
//   co_await ready;
// Conditions that capture only references or pointers may be awaited in place.
struct WaitUntil : detail::WaitBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> holds) : condition(std::move(holds)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    TaskState& state = StateOf(handle);
    state.wait = WaitKind::Condition;
    state.condition = std::move(condition);
  }
};

// Resumes at the next step of the low-rate update loop (TaskScheduler::kSlowStepsPerSecond).
struct NextSlowStep : detail::WaitBase {
  void await_suspend(std::coroutine_handle<Task::promise_type> handle) const noexcept {
    TaskState& state = StateOf(handle);
    state.wait = WaitKind::SlowStep;
    state.targetSlowStep = state.scheduler->SlowStep() + 1;
  }
};

}  // namespace platform
