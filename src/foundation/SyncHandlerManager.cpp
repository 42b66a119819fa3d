#include "foundation/SyncHandlerManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace tessel {
namespace {

constexpr std::chrono::milliseconds kWaitPollInterval{50};

std::string Describe(const SyncHandler& handler) {
  return (handler.name().empty() ? std::string("<unnamed>") : handler.name()) + " (priority " +
         std::to_string(handler.Priority()) + ")";
}

// Clears the pass flag however the pass ends.
class PassScope {
 public:
  explicit PassScope(bool& inPass) : _inPass(inPass) { _inPass = true; }
  ~PassScope() { _inPass = false; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  bool& _inPass;
};

}  // namespace

SyncHandlerManager::SyncHandlerManager() : _threadId(std::this_thread::get_id()) {}

bool SyncHandlerManager::OnMainThread() const {
  return std::this_thread::get_id() == _threadId.load(std::memory_order_acquire);
}

bool SyncHandlerManager::SyncCallHandler(std::shared_ptr<SyncHandler> handler) {
  if (!handler) return false;
  AddCallHandler(std::move(handler));
  if (OnMainThread()) CallHandlerList();
  return true;
}

bool SyncHandlerManager::SyncCallMethod(std::string name, std::function<void()> method) {
  if (!method) return false;
  SyncEventHandler handler(std::move(name));
  handler.Add([method = std::move(method)](const std::any&, const SyncEventArgs&) { method(); });
  return SyncCallHandler(std::make_shared<SyncHandler>(std::move(handler), SyncEventArgs(), 0));
}

void SyncHandlerManager::AddCallHandler(std::shared_ptr<SyncHandler> handler) {
  if (!handler) {
    platform::Log::Line("[SyncHandlerManager] AddCallHandler: no handler given; nothing queued");
    return;
  }
  const bool diagnostics = _diagnostics.load(std::memory_order_relaxed);
  if (diagnostics) platform::Log::Line("[SyncHandlerManager] AddCallHandler " + Describe(*handler));
  // The queue listing is gathered under the lock but written after it, so a long log write never
  // holds up the pump or another thread handing in a call.
  std::vector<std::string> listing;
  {
    std::lock_guard lock(_listMutex);
    // The queue is kept sorted, so the first entry with a greater number is found by bisection.
    auto at = std::upper_bound(_handlerList.begin(), _handlerList.end(), handler->Priority(),
                               [](std::int32_t priority, const std::shared_ptr<SyncHandler>& queued) {
                                 return priority < queued->Priority();
                               });
    _handlerList.insert(at, std::move(handler));
    _handlerCount.fetch_add(1, std::memory_order_acq_rel);
    if (diagnostics) {
      listing.reserve(_handlerList.size());
      for (std::size_t i = 0; i < _handlerList.size(); ++i) {
        listing.push_back("[SyncHandlerManager]   queue[" + std::to_string(i) + "] " +
                          Describe(*_handlerList[i]));
      }
    }
  }
  for (const std::string& line : listing) platform::Log::Line(line);
}

void SyncHandlerManager::CallHandlerList() {
  if (!OnMainThread()) {
    platform::Log::Line("[SyncHandlerManager] CallHandlerList called off the main thread; ignored");
    return;
  }
  if (_inPass) return;
  PassScope pass(_inPass);

  std::shared_ptr<SyncHandler> front;
  {
    // Peek, test and remove in one locked section: were the lock released between them, a call
    // handed in from another thread with a smaller number could take the front and be removed unrun.
    std::lock_guard lock(_listMutex);
    if (_handlerList.empty()) return;
    front = _handlerList.front();
    if (front->completed()) {
      _handlerList.pop_front();
      _handlerCount.fetch_sub(1, std::memory_order_acq_rel);
      return;
    }
  }
  // Outside the lock: the callback may hand in further calls. It stays at the front, completed, and
  // the next pass removes it by the test above.
  CallHandler(0, std::any(this), front.get());
}

bool SyncHandlerManager::CallHandler(std::int32_t index, const std::any& sender, SyncHandler* handler) {
  if (handler == nullptr || !handler->TryClaim()) return false;
  if (_diagnostics.load(std::memory_order_relaxed)) {
    platform::Log::Line("[SyncHandlerManager] CallHandler [" + std::to_string(index) + "] " +
                        Describe(*handler));
  }
  try {
    handler->exe(sender);
  } catch (const std::exception& error) {
    platform::Log::Line("[SyncHandlerManager] " + Describe(*handler) + " threw: " + error.what() +
                        "; dropped");
  } catch (...) {
    platform::Log::Line("[SyncHandlerManager] " + Describe(*handler) +
                        " threw a non-standard exception; dropped");
  }
  handler->MarkCompleted();
  return true;
}

bool SyncHandlerManager::SyncCallWait(const std::shared_ptr<SyncHandler>& handler,
                                      std::chrono::milliseconds timeout) const {
  if (!handler) return false;
  if (OnMainThread()) {
    if (handler->completed()) return true;
    platform::Log::Line("[SyncHandlerManager] SyncCallWait on the main thread for " + Describe(*handler) +
                        " would block the frame that has to run it; returning at once");
    return false;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::max(timeout, std::chrono::milliseconds::zero());
  while (!handler->completed()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // Never sleep past the deadline: a 120 ms wait returns after about 120 ms, not 150.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(kWaitPollInterval, deadline - now));
  }
  return true;
}

void SyncHandlerManager::onStart() {
  _threadId.store(std::this_thread::get_id(), std::memory_order_release);
}

void SyncHandlerManager::onUpdate() {
  CallHandlerList();
}

}  // namespace tessel
