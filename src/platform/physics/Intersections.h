#pragma once

#include <optional>

#include "platform/Ray.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

// The geometry behind ray casts and trigger checks.
class Intersections {
 public:
  // Distance along the ray (unit direction) to where it enters the shape, if that is within
  // `maxDistance`. A ray that starts inside a box or sphere, or behind a plane, never enters it.
  static std::optional<float> Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance);
  // Whether two closed volumes share a point. An infinite plane overlaps nothing: it is ground for
  // rays, and as a volume it would swallow the whole city.
  static bool Overlap(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace platform
