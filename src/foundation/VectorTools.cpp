/*
 * Tests vectors for near-zero size by squared length, which needs no square root, and grows
 * rectangles about their centre.
 */
#include "foundation/VectorTools.h"

namespace brickvale {
namespace {

constexpr float kAlmostZeroSqrLength = 9.999999e-9f;

}  // namespace

bool VectorTools::AlmostZero(platform::Vector3 vector) {
  return vector.SqrMagnitude() < kAlmostZeroSqrLength;
}

bool VectorTools::AlmostZero(platform::Vector2 vector) {
  return vector.SqrMagnitude() < kAlmostZeroSqrLength;
}

platform::Rect VectorTools::Inflated(platform::Rect rect, platform::Vector2 delta) {
  // The origin moves back by one delta, so the size needs two: x 10, width 20 and delta 3 give x
  // 7, width 26.
  return {rect.x - delta.x, rect.y - delta.y, rect.width + 2.0f * delta.x, rect.height + 2.0f * delta.y};
}

}  // namespace brickvale
