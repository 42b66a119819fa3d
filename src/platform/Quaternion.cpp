/*
 * Builds rotations from axis and angle, composes them and applies them to vectors.
 */
#include "platform/Quaternion.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kDegToRad = 0.017453292f;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  float length = axis.Magnitude();
  // A zero axis has no direction, and dividing by its length would give NaN.
  if (length == 0.0f) return Identity();
  Vector3 unit = axis / length;
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * q^-1 without a full product, which holds only for unit length. For 90 degrees
// about z, (1, 0, 0) gives t = (0, 1.414, 0) and ends as (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

}  // namespace platform
