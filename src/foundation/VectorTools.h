#pragma once

#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace brickvale {

class VectorTools {
 public:
  // True when the squared length is below 9.999999e-9, i.e. the length is below about 1e-4.
  static bool AlmostZero(platform::Vector3 vector);
  static bool AlmostZero(platform::Vector2 vector);
  // The rectangle grown by delta.x on the left and on the right, and by delta.y at the bottom and at the top.
  static platform::Rect Inflated(platform::Rect rect, platform::Vector2 delta);
};

}  // namespace brickvale
