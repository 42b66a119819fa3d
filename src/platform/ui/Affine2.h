#pragma once

#include "platform/Vector2.h"

namespace platform::ui {

// A 2-D affine map: p' = x * p.x + y * p.y + origin. Interface objects map their local canvas units
// to screen pixels with one.
struct Affine2 {
  Vector2 x{1.0f, 0.0f};
  Vector2 y{0.0f, 1.0f};
  Vector2 origin;

  Vector2 Apply(Vector2 p) const { return x * p.x + y * p.y + origin; }
  Vector2 ApplyVector(Vector2 v) const { return x * v.x + y * v.y; }
  Affine2 operator*(const Affine2& inner) const {
    return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - y.x * x.y; }
  // The inverse map; a degenerate map (zero scale) inverts to one that sends everything far away.
  Affine2 Inverse() const;
  bool IsAxisAligned() const { return x.y == 0.0f && y.x == 0.0f; }
  constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace platform::ui
