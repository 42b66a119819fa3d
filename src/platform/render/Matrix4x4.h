#pragma once

#include <array>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace platform {

// A 4 x 4 float matrix, column-major as the GPU reads it: element (row, column) is at
// m[column * 4 + row]. Points are columns multiplied on the right (M * p).
struct Matrix4x4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 Identity() { return {}; }
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Translation * rotation * scale: the placement of a transform relative to its parent.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Maps the box [left, right] x [bottom, top] x [near, far] of a view space whose z points away from
  // the viewer onto the clip cube [-1, 1]^3, near plane to -1. No axis is mirrored, so the view
  // space keeps the world's handedness.
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                float farPlane);

  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 point) const;    // with perspective divide
  Vector3 MultiplyVector(Vector3 vector) const;  // the upper 3 x 3 only
  // The inverse, or the identity for a singular matrix.
  Matrix4x4 Inverse() const;

  constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace platform
