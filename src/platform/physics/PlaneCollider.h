#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// Endless ground: the plane through the object's position, facing along its up axis, solid below.
// Rays coming from above always find it, so the camera's finger-to-ground casts never fall through
// a gap between ground tiles. It takes no part in trigger checks.
class PlaneCollider : public Collider {
 public:
  ColliderShape WorldShape() const override;
};

}  // namespace platform
