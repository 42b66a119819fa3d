#include "platform/CriticalDamping.h"

#include <algorithm>

namespace platform {

Vector3 CriticalDamping::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                    float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  // A spring at critical damping, solved exactly for a constant target; the exponential is the
  // usual cubic fit of exp(-x), close enough for the steps a frame takes.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = change.Magnitude();
  if (length > maxChange) change = change * (maxChange / length);
  const Vector3 reachable = current - change;

  const Vector3 pull = (velocity + change * omega) * deltaTime;
  velocity = (velocity - pull * omega) * decay;
  Vector3 next = reachable + (change + pull) * decay;

  // Never past the target: arrive and stop.
  if (Vector3::Dot(target - current, next - target) > 0.0f) {
    next = target;
    velocity = {};
  }
  return next;
}

}  // namespace platform
