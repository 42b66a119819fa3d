/*
 * Places a local box in the world by its object's current transform, giving axes and half extents
 * for the intersection tests.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace platform {

ColliderShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  const Quaternion rotation = t.Rotation();
  const Vector3 scale = WorldScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = t.TransformPoint(center);
  shape.axes[0] = rotation * Vector3{1, 0, 0};
  shape.axes[1] = rotation * Vector3{0, 1, 0};
  shape.axes[2] = rotation * Vector3{0, 0, 1};
  // A mirrored scale must not give negative extents: size 2 at scale -3 becomes 3.
  shape.halfExtents = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                       std::abs(size.z * scale.z) * 0.5f};
  return shape;
}

}  // namespace platform
