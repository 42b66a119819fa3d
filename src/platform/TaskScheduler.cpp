/*
 * Drives coroutine tasks and delayed calls by polling them each frame against the game, real,
 * frame and slow-step counters. Start takes over the coroutine frame, and Resume continues its
 * innermost nested frame until the next wait. Stopping, finishing and cancelling only set flags;
 * Sweep later frees what is flagged, held back while RunFrame walks the lists.
 */
#include "platform/TaskScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {
namespace {

void LogTaskFailure(const TaskState& state, std::exception_ptr exception) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  auto* owner = dynamic_cast<Component*>(Object::Find(state.owner));
  Log::Line("[Task] a task of " + (owner ? owner->name() : std::string("a destroyed object")) +
            " ended with an exception: " + what);
}

}  // namespace

TaskScheduler::TaskScheduler(const TimeState& time) : _time(time) {}

TaskScheduler::~TaskScheduler() {
  Clear();
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
  Task::Handle root = task.Release();
  if (!root) return {};
  auto state = std::make_unique<TaskState>();
  state->id = _nextId++;
  state->owner = owner.Id();
  state->root = root;
  state->current = root;
  state->scheduler = this;
  root.promise().state = state.get();
  // The state lives on the heap, so this reference holds even if the first slice starts other
  // tasks and the vector grows. A task that ends in that slice stays listed until a later sweep,
  // so its id can still be read.
  TaskState& started = *state;
  _tasks.push_back(std::move(state));
  // The first slice runs at once, like any call: the task reaches its first wait before we return.
  Resume(started);
  return TaskHandle{started.id};
}

// Ids start at 1, so an empty handle matches nothing. Outside a pass the frame is destroyed before
// this returns, unless the task is stopping itself.
void TaskScheduler::Stop(TaskHandle handle) {
  for (auto& state : _tasks) {
    if (state->id == handle.id) {
      state->stopped = true;
      _needsSweep = true;
    }
  }
  Sweep();
}

void TaskScheduler::StopAll(const Component& owner) {
  for (auto& state : _tasks) {
    if (state->owner == owner.Id()) {
      state->stopped = true;
      _needsSweep = true;
    }
  }
  Sweep();
}

void TaskScheduler::Invoke(Component& owner, std::string name, double delaySeconds, double rateSeconds,
                           std::function<void()> call) {
  _calls.push_back(std::make_unique<DelayedCall>(DelayedCall{owner.Id(), std::move(name),
                                                             _time.time + std::max(0.0, delaySeconds),
                                                             std::max(0.0, rateSeconds), std::move(call)}));
}

// A null name matches every call of the owner. Entries stay listed until the next sweep, which is
// why IsInvoking checks the flag too.
void TaskScheduler::CancelInvoke(const Component& owner, const std::string_view* name) {
  for (auto& call : _calls) {
    if (call->owner == owner.Id() && (!name || call->name == *name)) call->cancelled = true;
  }
  _needsSweep = true;
}

bool TaskScheduler::IsInvoking(const Component& owner, const std::string_view* name) const {
  return std::any_of(_calls.begin(), _calls.end(), [&](const auto& call) {
    return !call->cancelled && call->owner == owner.Id() && (!name || call->name == *name);
  });
}

bool TaskScheduler::IsDue(TaskState& state) {
  switch (state.wait) {
    case WaitKind::None:
      return true;
    case WaitKind::NextFrame:
    case WaitKind::Frames:
      return _time.frameCount >= state.targetFrame;
    case WaitKind::GameSeconds:
      // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
      // reaches a target of 1.0.
      return _time.time + kDueTolerance >= state.target;
    case WaitKind::RealSeconds:
      return _time.unscaledTime + kDueTolerance >= state.target;
    case WaitKind::Condition:
      return state.condition();
    case WaitKind::SlowStep:
      return _slowStep >= state.targetSlowStep;
  }
  return false;
}

void TaskScheduler::Resume(TaskState& state) {
  if (state.wait == WaitKind::GameSeconds || state.wait == WaitKind::RealSeconds) {
    int clock = state.wait == WaitKind::GameSeconds ? 0 : 1;
    // Stores the planned time, not the actual one: a wait due at 5.0 and woken at 5.02 records
    // 5.0.
    state.lastDue[clock] = state.target;
    state.lastWakeFrame[clock] = _time.frameCount;
  }
  // Cleared before resuming, because the coroutine sets its next wait during the resume; clearing
  // afterwards would wipe it.
  state.wait = WaitKind::None;
  state.condition = nullptr;
  state.running = true;
  state.current.resume();
  state.running = false;
  // Sweep skips a running task but lowers the flag, so a task that stopped itself must raise it
  // again here.
  if (state.stopped) _needsSweep = true;
  if (state.finished) {
    // An exception from a nested task arrives here only if the tasks awaiting it let it through.
    // It is logged and goes no further, so the other tasks still run.
    if (state.root.promise().exception) LogTaskFailure(state, state.root.promise().exception);
    _needsSweep = true;
  }
}

void TaskScheduler::RunFrame() {
  // Advanced before the tasks are checked, so a wait for this slow step ends in the same frame.
  while (_time.unscaledTime + kDueTolerance >= _nextSlowStepAt) {
    ++_slowStep;
    _nextSlowStepAt += 1.0 / kSlowStepsPerSecond;
    // After a long stall, step once and pick the rhythm up from now rather than in a burst.
    if (_nextSlowStepAt < _time.unscaledTime)
      _nextSlowStepAt = _time.unscaledTime + 1.0 / kSlowStepsPerSecond;
  }

  _inPass = true;
  // Tasks started during this pass already ran their first slice; they wait for the next frame.
  const size_t taskCount = _tasks.size();
  for (size_t i = 0; i < taskCount; ++i) {
    TaskState& state = *_tasks[i];
    if (state.stopped || state.finished || !IsDue(state)) continue;
    Resume(state);
  }

  // Counted after the tasks have run: a call with no delay added by a task runs this frame, while
  // one added by another call waits for the next.
  const size_t callCount = _calls.size();
  for (size_t i = 0; i < callCount; ++i) {
    DelayedCall& call = *_calls[i];
    if (call.cancelled || _time.time + kDueTolerance < call.due) continue;
    if (!Object::Find(call.owner)) {
      call.cancelled = true;
      continue;
    }
    if (call.rate > 0.0) {
      // Steps from the due time, so late frames do not shift the rhythm: due at 12 with a rate of
      // 0.5 and run at 12.02, it is next due at 12.5. It runs at most once a frame, even after a
      // stall.
      call.due += call.rate;
    } else {
      call.cancelled = true;
    }
    _needsSweep = true;
    auto run = call.call;
    run();
  }
  _inPass = false;
  Sweep();
}

void TaskScheduler::DropAll(const Component& owner) {
  // Cancelled first, so that the sweep in StopAll clears both lists.
  CancelInvoke(owner, nullptr);
  StopAll(owner);
}

void TaskScheduler::Sweep() {
  // During a pass the loops above walk the lists by index; the pass sweeps when it is done.
  if (!_needsSweep || _inPass) return;
  _needsSweep = false;
  // Take the dead out first: destroying a task's frame runs its locals' destructors, which may
  // start or stop other tasks.
  std::vector<std::unique_ptr<TaskState>> dead;
  for (auto& state : _tasks) {
    // A running task is kept even when stopped, since its frame is still executing and must not be
    // destroyed under itself.
    if ((state->stopped && !state->running) || state->finished) dead.push_back(std::move(state));
  }
  std::erase_if(_tasks, [](const std::unique_ptr<TaskState>& state) { return !state; });
  std::erase_if(_calls, [](const std::unique_ptr<DelayedCall>& call) { return call->cancelled; });
  for (auto& state : dead) state->root.destroy();
}

void TaskScheduler::Clear() {
  for (auto& state : _tasks) state->stopped = true;
  for (auto& call : _calls) call->cancelled = true;
  _needsSweep = true;
  Sweep();
}

size_t TaskScheduler::RunningTaskCount() const {
  return static_cast<size_t>(std::count_if(
      _tasks.begin(), _tasks.end(), [](const auto& state) { return !state->stopped && !state->finished; }));
}

}  // namespace platform
