#pragma once

#include <map>
#include <utility>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/physics/Collider.h"

namespace platform {

// Checks the trigger volumes once per fixed step and tells the TriggerListener components of both
// objects when a contact begins (OnTriggerEnter) and ends (OnTriggerExit). A contact is a trigger and
// another collider (trigger or not) on a different object whose volumes overlap. A contact also ends
// the moment one of its colliders is disabled, deactivated or destroyed, so every enter is followed
// by exactly one exit. The city has few colliders, so every trigger is tested against every collider.
//
// One per game, in the scene that holds the managers; a second one logs and stays idle.
class PhysicsWorld : public Component {
 public:
  // The one in charge, or nullptr.
  static inline PhysicsWorld* instance = nullptr;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  friend class Collider;

  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Contact {
    Handle<Collider> first;
    Handle<Collider> second;
    // Which sides have heard the enter: only they hear the exit, even when a listener ends the
    // contact from inside its own enter.
    bool firstTold = false;
    bool secondTold = false;
  };

  // Ends the contacts of a collider that is going away, before it goes.
  void Forget(Collider& collider);
  void End(PairKey key);
  static PairKey KeyOf(const Collider& a, const Collider& b);
  static void Tell(Collider& listenersOf, Collider& other, bool entered);

  std::map<PairKey, Contact> _contacts;
};

}  // namespace platform
