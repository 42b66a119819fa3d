#include "camera/PropCamera.h"

#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

void PropCamera::OnEnable() {
  Face(startAngle);
  _sweep = platform::Tweens::Float(
               startAngle, endAngle, static_cast<float>(kSweepSeconds),
               [this](float degrees) { Face(degrees); }, *this)
               .SetEase(platform::Ease::InOutSine)
               .SetLoops(-1, platform::LoopType::Yoyo);
}

void PropCamera::OnDisable() {
  // The sweep would outlive a disabled component: it must stop with it.
  _sweep.Kill();
}

void PropCamera::Face(float degrees) {
  transform().SetLocalRotation(platform::Quaternion::Euler(0.0f, degrees, 0.0f));
}

}  // namespace brickvale
