/*
 * Keeps a mutex-guarded list of callbacks in a state block shared by copies of a handler. Add and
 * Remove edit the list under the lock; Invoke copies it under the lock, then asks the state again
 * before each call so that a removal made meanwhile counts. The mutex is not recursive, so no
 * callback may run while it is held.
 */
#include "foundation/SyncEventHandler.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace tessel {

struct SyncEventHandler::State {
  struct Subscriber {
    SubscriberId id;
    // Shared so that a snapshot copies a pointer, not the std::function and its captures.
    std::shared_ptr<const Callback> callback;
  };

  explicit State(std::string stateName) : name(std::move(stateName)) {}

  bool IsSubscribed(SubscriberId id) const {
    std::lock_guard lock(mutex);
    return std::any_of(subscribers.begin(), subscribers.end(),
                       [id](const Subscriber& subscriber) { return subscriber.id == id; });
  }

  // Const, which is why Name can read it without the lock and return a reference.
  const std::string name;
  mutable std::mutex mutex;
  std::vector<Subscriber> subscribers;
  // Starts at 1 because Add returns 0 for an empty callback; it only counts up, so a removed id is
  // not handed out again.
  SubscriberId nextId = 1;
};

SyncEventHandler::SyncEventHandler(std::string name) : _state(std::make_shared<State>(std::move(name))) {}

SyncEventHandler::SubscriberId SyncEventHandler::Add(Callback callback) {
  if (!callback) return 0;
  auto shared = std::make_shared<const Callback>(std::move(callback));
  std::lock_guard lock(_state->mutex);
  SubscriberId id = _state->nextId++;
  _state->subscribers.push_back({id, std::move(shared)});
  return id;
}

bool SyncEventHandler::Remove(SubscriberId id) {
  std::lock_guard lock(_state->mutex);
  auto& subscribers = _state->subscribers;
  auto found = std::find_if(subscribers.begin(), subscribers.end(),
                            [id](const State::Subscriber& subscriber) { return subscriber.id == id; });
  if (found == subscribers.end()) return false;
  // Closes the gap without reordering, so the rest still run in the order they were added.
  subscribers.erase(found);
  return true;
}

bool SyncEventHandler::Empty() const {
  std::lock_guard lock(_state->mutex);
  return _state->subscribers.empty();
}

const std::string& SyncEventHandler::Name() const {
  return _state->name;
}

void SyncEventHandler::Invoke(const std::any& sender, const SyncEventArgs& args) const {
  // Call from a snapshot, outside the lock: a subscriber may add or remove subscribers, and the
  // shared_ptr keeps a callback alive while it runs even if it removes itself.
  std::vector<State::Subscriber> snapshot;
  {
    std::lock_guard lock(_state->mutex);
    snapshot = _state->subscribers;
  }
  for (const State::Subscriber& subscriber : snapshot) {
    // The check releases the lock before the call, so Remove on another thread does not wait for a
    // callback already under way.
    if (_state->IsSubscribed(subscriber.id)) (*subscriber.callback)(sender, args);
  }
}

}  // namespace tessel
