/*
 * Inverts a 2-D affine map by dividing its adjugate by the determinant.
 */
#include "platform/ui/Affine2.h"

#include <cmath>

namespace platform::ui {

Affine2 Affine2::Inverse() const {
  const float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {{0.0f, 0.0f}, {0.0f, 0.0f}, {1e30f, 1e30f}};
  const float inv = 1.0f / det;
  Affine2 result;
  result.x = {y.y * inv, -x.y * inv};
  result.y = {-y.x * inv, x.x * inv};
  // Uses the x and y set above, so it has to come last.
  result.origin = result.ApplyVector(origin) * -1.0f;
  return result;
}

}  // namespace platform::ui
