/*
 * Places the ball in the world; a scale of (1, -3, 2) turns radius 0.5 into 1.5, never negative.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace platform {

ColliderShape SphereCollider::WorldShape() const {
  const Vector3 scale = WorldScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = transform().TransformPoint(center);
  shape.radius = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return shape;
}

}  // namespace platform
