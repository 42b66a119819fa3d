#pragma once

#include "platform/Vector3.h"

namespace platform {

// A half-line: every origin + direction * t for t >= 0. The direction is unit length.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
