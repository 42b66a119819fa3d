#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Subscription.h"

namespace platform {

// A multicast event without results. Handlers run in the order they subscribed. Raising is safe while
// a handler subscribes (the newcomer is first called by the next raise) or unsubscribes (it is not
// called again, even later in the same raise). Main thread only.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : _state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    uint64_t id = _state->nextId++;
    _state->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
    std::weak_ptr<State> weak = _state;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Raise(Args... args) const {
    State& state = *_state;
    auto keepAlive = _state;
    ++state.raising;
    // Newcomers land past `count` and wait for the next raise.
    const size_t count = state.slots.size();
    for (size_t i = 0; i < count; ++i) {
      Slot& slot = *state.slots[i];
      if (slot.alive) slot.handler(args...);
    }
    if (--state.raising == 0) state.Sweep();
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t SubscriberCount() const {
    size_t alive = 0;
    for (const auto& slot : _state->slots) alive += slot->alive ? 1 : 0;
    return alive;
  }

 private:
  struct Slot {
    uint64_t id;
    Handler handler;
    bool alive;
  };
  struct State {
    std::vector<std::unique_ptr<Slot>> slots;
    uint64_t nextId = 1;
    int raising = 0;

    void Remove(uint64_t id) {
      for (auto& slot : slots) {
        if (slot->id == id) slot->alive = false;
      }
      // Slots are only erased outside a raise: the loop above may be walking them.
      if (raising == 0) Sweep();
    }
    void Sweep() {
      std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
    }
  };

  std::shared_ptr<State> _state;
};

}  // namespace platform
