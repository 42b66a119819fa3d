/*
 * Turns elapsed game time into eased progress, one callback per frame, inside a coroutine that
 * suspends between frames.
 */
#include "camera/CameraTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/TaskWaits.h"
#include "platform/Time.h"

namespace brickvale {

float CameraTween::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::InOutQuad:
      // The halves meet at 0.5; t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) / 2.0f;
    case Ease::InOutSine:
      return (1.0f - std::cos(std::numbers::pi_v<float> * t)) / 2.0f;
  }
  return t;
}

platform::Task CameraTween::Run(double seconds, Ease ease, std::function<void(float)> apply) {
  // Frame steps add up to the duration only within rounding: count it done that close.
  constexpr double kDone = 1e-9;
  double elapsed = 0.0;
  while (true) {
    // The negated test also ends a NaN duration at once, and keeps zero out of the division below.
    const bool done = !(seconds > 0.0) || elapsed + kDone >= seconds;
    apply(done ? 1.0f : Evaluate(ease, static_cast<float>(elapsed / seconds)));
    if (done) co_return;
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
  }
}

}  // namespace brickvale
