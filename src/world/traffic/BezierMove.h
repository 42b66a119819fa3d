#pragma once

#include "platform/Vector3.h"

namespace platform {
class Transform;
}

namespace brickvale {

// The quadratic curve a car takes through a crossroad: from where it starts turning (P2) past the
// lane corner (P1, the control point) to a point on the new lane (P0). B(0) = P2 and B(1) = P0.
class BezierMove {
 public:
  // How far before the lane point at a crossroad a car starts its curve, and how far past the
  // corner the curve ends.
  static constexpr float BezierDistance = 2.0f;

  static bool ShouldStartBezierMove(float distanceToNextNode) { return distanceToNextNode < BezierDistance; }
  // BezierDistance from P1 towards the new destination, or the destination itself when nearer.
  static platform::Vector3 CalculateP0(platform::Vector3 P1, platform::Vector3 P2,
                                       platform::Vector3 destinationPoint);
  static platform::Vector3 Bezier(platform::Vector3 P0, platform::Vector3 P1, platform::Vector3 P2, float t);
  // Ten chords of the curve, summed.
  static float BezierLength(platform::Vector3 P0, platform::Vector3 P1, platform::Vector3 P2);
  // Puts the car at B(t), facing a little further along the curve while there is curve left.
  static void Move(platform::Transform& vehicle, float t, platform::Vector3 P0, platform::Vector3 P1,
                   platform::Vector3 P2);
  // Turns `vehicle` about the up axis to look at `target`; nothing when it stands on it.
  static void Face(platform::Transform& vehicle, platform::Vector3 target);
};

}  // namespace brickvale
