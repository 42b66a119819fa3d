#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class TaskScheduler;
struct TaskState;

// Identifies a running task for StopCoroutine. Empty (0) when a task could not be started.
struct TaskHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TaskHandle&) const = default;
};

// A timed cooperative task: a C++20 coroutine that waits with `co_await` on the waits of
// TaskWaits.h. Started on a component (Component::StartCoroutine), which owns it: the task ends when
// the component is destroyed or its object deactivated. A task may `co_await` another Task, which then
// runs inside it to completion. Tasks only run on the main thread.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskState* state = nullptr;            // the running root task this frame belongs to
    std::coroutine_handle<> continuation;  // the task awaiting this one, if nested
    std::exception_ptr exception;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  // Awaiting a task runs it nested in the awaiting one; its exception, if any, passes on.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  friend class TaskScheduler;
  explicit Task(Handle handle) : _handle(handle) {}
  Handle Release() { return std::exchange(_handle, {}); }

  Handle _handle;
};

}  // namespace platform
