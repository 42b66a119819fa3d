#pragma once

#include "platform/Vector3.h"

namespace platform {

// A collider's volume in world space, as the queries see it for one moment.
struct ColliderShape {
  enum class Kind { Box, Sphere, Plane };

  Kind kind = Kind::Box;
  Vector3 center;                                       // box and sphere: the centre; plane: a point on it
  Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: its unit edge directions
  Vector3 halfExtents;                                  // box: half the edge lengths along `axes`
  float radius = 0.0f;                                  // sphere
  Vector3 normal{0, 1, 0};                              // plane: the unit normal of its solid side's face
};

}  // namespace platform
