/*
 * Adds each frame's turn to an angle that fmod keeps within one revolution, then sets it as the
 * local Z rotation.
 */
#include "support/showcase/ShowcaseSpinner.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace brickvale {

void ShowcaseSpinner::Update() {
  _angle = std::fmod(_angle + degreesPerSecond * static_cast<float>(platform::Time::deltaTime()), 360.0f);
  transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, _angle));
}

}  // namespace brickvale
