/*
 * Maintains the shared list of enabled colliders that ray casts walk. Enabling adds a collider,
 * disabling or destroying removes it, and a flag per collider makes repeating either harmless to
 * the list.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

std::vector<Collider*>& Registry() {
  static std::vector<Collider*> colliders;
  return colliders;
}

}  // namespace

Collider::~Collider() {
  Unlist();
}

const std::vector<Collider*>& Collider::Enabled() {
  return Registry();
}

void Collider::OnEnable() {
  if (_listed) return;
  Registry().push_back(this);
  _listed = true;
}

void Collider::OnDisable() {
  Unlist();
  // Told now, while this collider still exists, so whatever it was touching hears it leave.
  if (PhysicsWorld* world = PhysicsWorld::instance) world->Forget(*this);
}

void Collider::Unlist() {
  // The destructor comes here when OnDisable may already have run, so a second call must do
  // nothing.
  if (!_listed) return;
  std::erase(Registry(), this);
  _listed = false;
}

Vector3 Collider::WorldScale() const {
  Vector3 scale{1, 1, 1};
  // Starts at the object itself: local 2 under a parent of 3 gives 6.
  for (const GameObject* object = &gameObject(); object; object = object->Parent()) {
    Vector3 local = object->transform().LocalScale();
    scale = {scale.x * local.x, scale.y * local.y, scale.z * local.z};
  }
  return scale;
}

}  // namespace platform
