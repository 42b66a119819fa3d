/*
 * Adds a small turn to the object's local rotation on each update, sized by the frame's delta
 * time, so the speed does not depend on the frame rate.
 */
#include "ui/panels/SunburstAnimation.h"

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace brickvale {

void SunburstAnimation::Update() {
  const auto degrees = static_cast<float>(kDegreesPerSecond * platform::Time::deltaTime());
  platform::Transform& turned = transform();
  turned.SetLocalRotation(turned.LocalRotation() *
                          platform::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}));
}

}  // namespace brickvale
