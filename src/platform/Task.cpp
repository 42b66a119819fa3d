/*
 * Moves control between nested coroutine frames by returning the next handle to run, while the
 * root's shared state tracks the innermost frame, the one to resume after a wait.
 */
#include "platform/Task.h"

#include "platform/TaskScheduler.h"

namespace platform {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    promise.state->current = promise.continuation;
    return promise.continuation;
  }
  // Only a root gets here; its frame stays suspended, so the scheduler can still read the
  // exception from its promise.
  promise.state->finished = true;
  return std::noop_coroutine();
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Task::~Task() {
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  promise_type& child = _handle.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->current = _handle;
  return _handle;
}

void Task::await_resume() {
  if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

}  // namespace platform
