/*
 * Holds one callback, a later one replacing an earlier; Finish marks the operation done before
 * calling it, so a registration made inside it runs at once.
 */
#include "platform/AsyncOperation.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (_done) {
    if (callback) callback();
    return;
  }
  _completed = std::move(callback);
}

void AsyncOperation::Finish() {
  _progress = 1.0f;
  _done = true;
  if (auto callback = std::move(_completed)) callback();
}

}  // namespace platform
