#pragma once

#include "platform/Vector3.h"

namespace platform {

// A unit rotation. Euler angles are in degrees, applied z, then x, then y, as a phone engine does.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace platform
