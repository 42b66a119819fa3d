/*
 * Takes a car round a crossroad on a quadratic curve, with the end point, length and pose each
 * computed from points the caller passes in. It keeps no state, so the same three points must be
 * given for the whole turn.
 */
#include "world/traffic/BezierMove.h"

#include <algorithm>

#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace brickvale {

using platform::Vector3;

Vector3 BezierMove::CalculateP0(Vector3 P1, Vector3 /*P2*/, Vector3 destinationPoint) {
  const float distance = (destinationPoint - P1).Magnitude();
  // A destination 8 away gives 2 / 8 = 0.25; one only 1 away is clamped to 1, so the curve never
  // overshoots it.
  const float fraction = distance > 0.0f ? std::clamp(BezierDistance / distance, 0.0f, 1.0f) : 1.0f;
  return P1 + (destinationPoint - P1) * fraction;
}

Vector3 BezierMove::Bezier(Vector3 P0, Vector3 P1, Vector3 P2, float t) {
  return P0 * (t * t) + P1 * (2.0f * t * (1.0f - t)) + P2 * ((1.0f - t) * (1.0f - t));
}

float BezierMove::BezierLength(Vector3 P0, Vector3 P1, Vector3 P2) {
  float length = 0.0f;
  // Single precision on purpose: ten steps of 0.1 stay below 0.99 exactly ten times.
  for (float u = 0.0f; u < 0.99f; u += 0.1f)
    length += (Bezier(P0, P1, P2, u + 0.1f) - Bezier(P0, P1, P2, u)).Magnitude();
  return length;
}

void BezierMove::Move(platform::Transform& vehicle, float t, Vector3 P0, Vector3 P1, Vector3 P2) {
  vehicle.SetPosition(Bezier(P0, P1, P2, t));
  // Near the end the point ahead would lie beyond the curve, so the last heading is kept.
  if (t + 0.1f <= 1.0f) Face(vehicle, Bezier(P0, P1, P2, t + 0.1f));
}

void BezierMove::Face(platform::Transform& vehicle, Vector3 target) {
  Vector3 direction = target - vehicle.Position();
  direction.y = 0.0f;
  // Too short to give a heading.
  if (direction.SqrMagnitude() < 1e-12f) return;
  vehicle.SetRotation(platform::Quaternion::Euler(0.0f, Vector3::YawDegrees(direction), 0.0f));
}

}  // namespace brickvale
