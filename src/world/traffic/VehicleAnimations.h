#pragma once

#include "platform/Component.h"

namespace brickvale {

// The moods of a car's body: a shake when angry or happy, a hop when worried. Each plays only while
// nothing else moves the body, so moods never pile up. Lives on the body, below the car that steers.
class VehicleAnimations : public platform::Component {
 public:
  static constexpr float kAngrySeconds = 1.0f;
  static constexpr float kHappySeconds = 1.5f;
  static constexpr float kShakeDegrees = 20.0f;
  static constexpr float kWorryLift = 0.5f;
  static constexpr float kWorryStepSeconds = 0.2f;

  void AngryAnimation();
  void WorryAnimation();
  void HappyAnimation();
  // A car that starts has no show of it.
  void IgniteAnimation() {}

 private:
  bool Busy() const;
  void ResetRotation();
};

}  // namespace brickvale
