#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <string>

#include "foundation/SyncEventArgs.h"
#include "foundation/SyncEventHandler.h"

namespace tessel {

class SyncHandlerManager;

// One call handed to the main thread: a callback, its arguments and a queue priority. Shared
// (std::shared_ptr) between the thread that hands it in, which may wait for it, and the dispatcher.
class SyncHandler {
 public:
  // Smaller priority numbers run first. The name is taken from the handler, for diagnostics only.
  SyncHandler(SyncEventHandler handler, SyncEventArgs args, std::int32_t priority);
  SyncHandler(const SyncHandler&) = delete;
  SyncHandler& operator=(const SyncHandler&) = delete;

  // Calls the callback with (sender, the arguments). Does not mark the call completed: the dispatcher
  // does that once it has run it.
  void exe(const std::any& sender) const;

  // True once the dispatcher has finished the call: it ran, or it threw and was dropped. Readable from
  // any thread; a true read also makes everything the callback wrote visible to the reader.
  bool completed() const { return _completed.load(std::memory_order_acquire); }
  const std::string& name() const { return _name; }
  std::int32_t Priority() const { return _priority; }

 private:
  friend class SyncHandlerManager;

  // Only the first claim succeeds, so a call runs at most once even when it is queued twice or a
  // callback reaches the dispatcher again while this call is running.
  bool TryClaim() { return !_claimed.exchange(true, std::memory_order_acq_rel); }
  void MarkCompleted() { _completed.store(true, std::memory_order_release); }

  SyncEventArgs _args;
  SyncEventHandler _handler;
  std::string _name;
  std::int32_t _priority;
  std::atomic<bool> _claimed{false};
  std::atomic<bool> _completed{false};
};

}  // namespace tessel
