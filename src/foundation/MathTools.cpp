/*
 * Computes a random point on a level circle, and an element's offset from its hierarchy's root.
 */
#include "foundation/MathTools.h"

#include <cmath>

#include "platform/Random.h"

namespace brickvale {

platform::Vector3 MathTools::RandomCircle(platform::Vector3 center, float radius) {
  // The draw is scaled to degrees, then radians; angle 0 points along +z.
  float angle = platform::Random::value() * 360.0f * 0.017453292f;
  return {center.x + std::sin(angle) * radius, center.y, center.z + std::cos(angle) * radius};
}

platform::Vector3 MathTools::AbsolutePositionOfSelectedButton(const platform::GameObject* selected) {
  if (!selected) return {};
  platform::Vector3 sum;
  const platform::GameObject* top = selected;
  for (const platform::GameObject* node = selected; node; node = node->Parent()) {
    sum += node->transform().LocalPosition();
    top = node;
  }
  // The loop also added the root's position, so a root itself gives zero.
  return sum - top->transform().LocalPosition();
}

}  // namespace brickvale
