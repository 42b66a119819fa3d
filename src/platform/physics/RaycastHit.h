#pragma once

#include "platform/Vector3.h"

namespace platform {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;
  float distance = 0.0f;         // world units from the ray's origin
  Collider* collider = nullptr;  // valid within the frame: colliders are destroyed at the end of one
};

}  // namespace platform
