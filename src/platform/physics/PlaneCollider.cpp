/*
 * Describes endless ground to the collision code: the position gives a point on it, the rotated up
 * axis its facing.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/Transform.h"

namespace platform {

ColliderShape PlaneCollider::WorldShape() const {
  const Transform& t = transform();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Plane;
  shape.center = t.Position();
  shape.normal = t.Rotation() * Vector3{0, 1, 0};
  return shape;
}

}  // namespace platform
