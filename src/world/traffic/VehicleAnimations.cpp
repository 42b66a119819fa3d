/*
 * Plays a car body's moods as tweens on its own transform, starting one only when Busy finds no
 * tween running on the object. The shakes put the rotation back to identity when they finish, and
 * the hop returns to the height it left.
 */
#include "world/traffic/VehicleAnimations.h"

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

using platform::Tweens;

bool VehicleAnimations::Busy() const {
  return Tweens::IsTweening(gameObject());
}

void VehicleAnimations::ResetRotation() {
  transform().SetLocalRotation(platform::Quaternion::Identity());
}

void VehicleAnimations::AngryAnimation() {
  if (Busy()) return;
  // About the forward axis, at full strength to the end: a car rocking on its wheels.
  Tweens::ShakeRotation(transform(), kAngrySeconds, {0.0f, 0.0f, kShakeDegrees}, 20, 90.0f, false)
      .OnComplete([this] { ResetRotation(); });
}

void VehicleAnimations::HappyAnimation() {
  if (Busy()) return;
  Tweens::ShakeRotation(transform(), kHappySeconds, {kShakeDegrees, 0.0f, 0.0f}, 10, 90.0f)
      .OnComplete([this] { ResetRotation(); });
}

void VehicleAnimations::WorryAnimation() {
  if (Busy()) return;
  // Read before the hop, since the way down needs the resting height. The body rises 0.5 in 0.2 s,
  // waits 0.2 s and sinks in another 0.2 s.
  const float ground = transform().LocalPosition().y;
  Tweens::LocalMoveY(transform(), ground + kWorryLift, kWorryStepSeconds)
      .SetEase(platform::Ease::OutBack)
      .OnComplete([this, ground] {
        Tweens::LocalMoveY(transform(), ground, kWorryStepSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(kWorryStepSeconds);
      });
}

}  // namespace brickvale
