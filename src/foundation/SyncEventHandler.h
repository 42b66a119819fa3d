#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/SyncEventArgs.h"

namespace tessel {

// A multicast callback taking (sender, arguments). Services expose their events as fields of this
// type, and a call queued for the main thread carries one.
//
// Copies share one subscriber list. A queued call therefore sees the subscribers as they are when it
// runs, not when it was queued: a listener that unsubscribed in between (because its object was
// destroyed) is never reached.
//
// Add and Remove may be called from any thread. Invoke runs the subscribers on the calling thread, in
// the order they were added.
class SyncEventHandler {
 public:
  using Callback = std::function<void(const std::any& sender, const SyncEventArgs& args)>;
  using SubscriberId = std::uint64_t;

  // `name` appears in the dispatcher's diagnostics only.
  explicit SyncEventHandler(std::string name = {});

  // Returns the id to give to Remove; 0 (never a valid id) when `callback` is empty, which adds nothing.
  SubscriberId Add(Callback callback);
  // False when `id` is not subscribed (already removed, or from another handler).
  bool Remove(SubscriberId id);

  bool Empty() const;
  const std::string& Name() const;

  // Calls each subscriber once. One removed by an earlier subscriber during this call is skipped; one
  // added during it waits for the next call. An exception from a subscriber propagates to the caller
  // and the later subscribers of this call do not run.
  void Invoke(const std::any& sender, const SyncEventArgs& args) const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace tessel
