#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/SyncHandler.h"

namespace tessel {

// Hands calls from any thread to the main thread. A call handed in on the main thread runs at once
// when nothing waits before it; otherwise it waits in a queue ordered by priority (equal priorities
// first-in first-out) and the owning component's per-frame pump runs it.
//
// Each pump pass does one thing: run the front call, or remove the front call once it has run. So a
// queued call leaves the queue on the pass after the one that ran it, and three queued calls need six
// passes.
//
// The owner constructs it on the main thread, calls onStart() when it starts and onUpdate() every
// frame. Queued calls are dropped when it is destroyed.
class SyncHandlerManager {
 public:
  SyncHandlerManager();
  SyncHandlerManager(const SyncHandlerManager&) = delete;
  SyncHandlerManager& operator=(const SyncHandlerManager&) = delete;

  // Any thread. False for no handler; otherwise queues it and, on the main thread, pumps one pass at
  // once. True does not mean the call has run: read handler->completed() for that.
  bool SyncCallHandler(std::shared_ptr<SyncHandler> handler);
  // Any thread. Dispatches a plain named call at priority 0; false when `method` is empty.
  bool SyncCallMethod(std::string name, std::function<void()> method);
  // Any thread. Queues without pumping; no handler is logged and ignored.
  void AddCallHandler(std::shared_ptr<SyncHandler> handler);
  // Main thread. One pump pass. A pass started from inside a running callback returns at once (the
  // queue moves on at the next pass); called off the main thread it is logged and ignored.
  void CallHandlerList();
  // Main thread. Runs `handler` with `sender` unless it is missing or has already been taken; a
  // callback that throws is logged and counted as completed, so it is dropped rather than retried.
  // `index` appears in the diagnostics only.
  bool CallHandler(std::int32_t index, const std::any& sender, SyncHandler* handler);
  // A thread other than the main one. Blocks until the call has completed or `timeout` has passed,
  // checking every 50 ms; returns whether it completed. On the main thread it returns at once, since
  // the call could only run once this frame ends. After its first check it touches only the handler,
  // so the owner may be destroyed while a worker waits (the wait then runs out).
  bool SyncCallWait(const std::shared_ptr<SyncHandler>& handler, std::chrono::milliseconds timeout) const;

  // Makes the calling thread the main thread. Called when the owning component starts.
  void onStart();
  // One pump pass. Called every frame by the owning component.
  void onUpdate();

  // Calls queued and not yet removed.
  std::int32_t HandlerCount() const { return _handlerCount.load(std::memory_order_acquire); }
  // The per-call diagnostic lines (on by default). Errors are logged either way.
  void SetDiagnosticsEnabled(bool enabled) { _diagnostics.store(enabled, std::memory_order_relaxed); }

 private:
  bool OnMainThread() const;

  std::atomic<std::thread::id> _threadId;
  std::atomic<std::int32_t> _handlerCount{0};
  std::atomic<bool> _diagnostics{true};
  // Main thread only: set while a pass runs, so a callback that dispatches again cannot start a
  // nested pass and run the call that is running.
  bool _inPass = false;
  mutable std::mutex _listMutex;
  // Sorted by priority; guarded by _listMutex.
  std::deque<std::shared_ptr<SyncHandler>> _handlerList;
};

}  // namespace tessel
