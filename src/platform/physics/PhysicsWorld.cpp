#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Intersections.h"
#include "platform/physics/TriggerListener.h"

namespace platform {
namespace {

uint64_t Pack(ObjectId id) {
  return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

}  // namespace

void PhysicsWorld::Awake() {
  if (instance && instance != this) {
    Log::Line("[Physics] a second PhysicsWorld on " + name() + " stays idle; the one on " + instance->name() +
              " checks the triggers");
    return;
  }
  instance = this;
}

void PhysicsWorld::OnDestroy() {
  if (instance == this) instance = nullptr;
  _contacts.clear();
}

PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
  return std::minmax(Pack(a.Id()), Pack(b.Id()));
}

void PhysicsWorld::FixedUpdate() {
  if (instance != this) return;

  // Measure everything before telling anyone: listeners may move, enable or disable colliders.
  struct Measured {
    Collider* collider;
    ColliderShape shape;
    float reach;  // radius of a ball around the shape, for a cheap first test
  };
  std::vector<Measured> measured;
  measured.reserve(Collider::Enabled().size());
  for (Collider* collider : Collider::Enabled()) {
    ColliderShape shape = collider->WorldShape();
    if (shape.kind == ColliderShape::Kind::Plane) continue;  // overlaps nothing
    const float reach = shape.kind == ColliderShape::Kind::Box ? shape.halfExtents.Magnitude() : shape.radius;
    measured.push_back({collider, shape, reach});
  }
  std::map<PairKey, Contact> overlapping;
  for (size_t i = 0; i < measured.size(); ++i) {
    const Measured& trigger = measured[i];
    if (!trigger.collider->isTrigger) continue;
    for (size_t j = 0; j < measured.size(); ++j) {
      const Measured& other = measured[j];
      const float reach = trigger.reach + other.reach;
      if ((other.shape.center - trigger.shape.center).SqrMagnitude() > reach * reach || j == i) continue;
      if (other.collider->isTrigger && j < i) continue;  // two triggers: one pair
      if (&trigger.collider->gameObject() == &other.collider->gameObject()) continue;
      if (Intersections::Overlap(trigger.shape, other.shape)) {
        overlapping.emplace(KeyOf(*trigger.collider, *other.collider),
                            Contact{trigger.collider, other.collider});
      }
    }
  }

  std::vector<PairKey> ended;
  for (const auto& [key, contact] : _contacts) {
    if (!overlapping.contains(key)) ended.push_back(key);
  }
  for (const PairKey& key : ended) End(key);

  // Each contact is looked up again before each side hears of it: an earlier listener may have ended it.
  for (const auto& [key, fresh] : overlapping) {
    if (_contacts.contains(key)) continue;
    Collider* first = fresh.first.Get();
    Collider* second = fresh.second.Get();
    if (!first || !second || !first->isActiveAndEnabled() || !second->isActiveAndEnabled()) continue;
    Contact& contact = _contacts.emplace(key, fresh).first->second;
    contact.firstTold = true;
    Tell(*first, *second, true);
    auto it = _contacts.find(key);
    if (it == _contacts.end()) continue;
    it->second.secondTold = true;
    Tell(*second, *first, true);
  }
}

void PhysicsWorld::Forget(Collider& collider) {
  const uint64_t id = Pack(collider.Id());
  std::vector<PairKey> involved;
  for (const auto& [key, contact] : _contacts) {
    if (key.first == id || key.second == id) involved.push_back(key);
  }
  for (const PairKey& key : involved) End(key);
}

void PhysicsWorld::End(PairKey key) {
  auto it = _contacts.find(key);
  if (it == _contacts.end()) return;
  const Contact contact = it->second;
  _contacts.erase(it);
  Collider* first = contact.first.Get();
  Collider* second = contact.second.Get();
  if (!first || !second) return;
  if (contact.firstTold) Tell(*first, *second, false);
  if (contact.secondTold) Tell(*second, *first, false);
}

void PhysicsWorld::Tell(Collider& listenersOf, Collider& other, bool entered) {
  for (TriggerListener* listener : listenersOf.gameObject().GetComponents<TriggerListener>()) {
    // The object's own flag first: while it is being deactivated, its components are switched off one
    // by one, and a listener still waiting for its turn must not hear anything either.
    auto* component = dynamic_cast<Component*>(listener);
    if (!component || !component->gameObject().activeInHierarchy() || !component->isActiveAndEnabled()) {
      continue;
    }
    if (entered) {
      listener->OnTriggerEnter(other);
    } else {
      listener->OnTriggerExit(other);
    }
  }
}

}  // namespace platform
