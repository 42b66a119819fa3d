#pragma once

#include "platform/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

// A box in its object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  ColliderShape WorldShape() const override;
};

}  // namespace platform
