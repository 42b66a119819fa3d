#pragma once

#include "platform/Vector3.h"

namespace brickvale {

// Critically damped smoothing towards a moving target: no overshoot, and it settles in about
// `smoothTime` seconds. The velocity is the caller's state, kept between frames.
class CriticalDamping {
 public:
  // The next position; speed is capped at `maxSpeed` units per second. A step of 0 seconds or less
  // stays where it is.
  static platform::Vector3 SmoothDamp(platform::Vector3 current, platform::Vector3 target,
                                      platform::Vector3& velocity, float smoothTime, float maxSpeed,
                                      float deltaTime);
};

}  // namespace brickvale
