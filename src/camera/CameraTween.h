#pragma once

#include <functional>

#include "platform/Task.h"

namespace brickvale {

// The few tweens the camera needs (view size, rig moves, sweeps), run as tasks of the component that
// owns them, so they end with it and StopCoroutine kills one.
class CameraTween {
 public:
  enum class Ease { InOutQuad, InOutSine };

  // The eased progress for a linear progress `t`, clamped to [0, 1].
  static float Evaluate(Ease ease, float t);

  // Calls `apply` with the eased progress once at once (0) and once each frame after that, for
  // `seconds` of game time, the last call with exactly 1. A duration of 0 or less applies 1 at once.
  // Await it inside a task started on the component the tween belongs to.
  static platform::Task Run(double seconds, Ease ease, std::function<void(float)> apply);
};

}  // namespace brickvale
