#pragma once

#include "platform/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

// A ball in its object's local space; an uneven scale grows it by its largest axis, so it stays a ball.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  ColliderShape WorldShape() const override;
};

}  // namespace platform
