#pragma once

#include "platform/Vector3.h"

namespace platform {

// Critically damped smoothing towards a moving target: no overshoot, and it settles in about
// `smoothTime` seconds. The velocity is the caller's state, kept between frames.
class CriticalDamping {
 public:
  // The next position; speed is capped at `maxSpeed` units per second. A step of 0 seconds or less
  // stays where it is.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

}  // namespace platform
