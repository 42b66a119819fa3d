#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Task.h"

namespace platform {

class Component;
struct TimeState;

// What a suspended task waits for.
enum class WaitKind { None, NextFrame, Frames, GameSeconds, RealSeconds, Condition, SlowStep };

// One running task. The timed waits remember when the last one was due, so a repeating wait carries
// its overshoot into the next one instead of drifting by a fraction of a frame each round.
struct TaskState {
  uint64_t id = 0;
  ObjectId owner;
  Task::Handle root;
  std::coroutine_handle<> current;
  TaskScheduler* scheduler = nullptr;

  WaitKind wait = WaitKind::None;
  double target = 0.0;
  int64_t targetFrame = 0;
  uint64_t targetSlowStep = 0;
  std::function<bool()> condition;

  double lastDue[2] = {0.0, 0.0};  // game seconds, real seconds
  int64_t lastWakeFrame[2] = {-1, -1};

  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Runs the tasks and delayed calls of every component, once per frame, in the order they started.
// Main thread only.
class TaskScheduler {
 public:
  // The low-rate update loop of the interface: about seven steps a second of unscaled time.
  static constexpr double kSlowStepsPerSecond = 7.0;
  // Clock readings are sums of frame steps: a wait counts as due this close to its target.
  static constexpr double kDueTolerance = 1e-9;

  explicit TaskScheduler(const TimeState& time);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  TaskHandle Start(Component& owner, Task task);
  void Stop(TaskHandle handle);
  void StopAll(const Component& owner);

  void Invoke(Component& owner, std::string name, double delaySeconds, double rateSeconds,
              std::function<void()> call);
  void CancelInvoke(const Component& owner, const std::string_view* name);
  bool IsInvoking(const Component& owner, const std::string_view* name) const;

  // Resumes the tasks whose wait is over, then runs the delayed calls that are due.
  void RunFrame();
  // Ends every task and delayed call of the component; used when it is destroyed.
  void DropAll(const Component& owner);
  // Ends everything; used when the engine shuts down.
  void Clear();

  size_t RunningTaskCount() const;
  uint64_t SlowStep() const { return _slowStep; }
  const TimeState& time() const { return _time; }

 private:
  struct DelayedCall {
    ObjectId owner;
    std::string name;
    double due;
    double rate;
    std::function<void()> call;
    bool cancelled = false;
  };

  bool IsDue(TaskState& state);
  void Resume(TaskState& state);
  void Sweep();

  const TimeState& _time;
  std::vector<std::unique_ptr<TaskState>> _tasks;
  std::vector<std::unique_ptr<DelayedCall>> _calls;
  uint64_t _nextId = 1;
  uint64_t _slowStep = 0;
  double _nextSlowStepAt = 0.0;
  bool _needsSweep = false;
  bool _inPass = false;
};

}  // namespace platform
