#include "camera/PropCamera.h"

#include "camera/CameraTween.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace brickvale {

void PropCamera::OnEnable() {
  Face(startAngle);
  _sweep = StartCoroutine(Sweep());
}

void PropCamera::OnDisable() {
  // Disabling a component leaves its tasks running; the sweep must stop with it.
  if (_sweep) StopCoroutine(_sweep);
  _sweep = {};
}

platform::Task PropCamera::Sweep() {
  while (true) {
    co_await CameraTween::Run(kSweepSeconds, CameraTween::Ease::InOutSine,
                              [this](float eased) { Face(startAngle + (endAngle - startAngle) * eased); });
    co_await CameraTween::Run(kSweepSeconds, CameraTween::Ease::InOutSine,
                              [this](float eased) { Face(endAngle + (startAngle - endAngle) * eased); });
  }
}

void PropCamera::Face(float degrees) {
  transform().SetLocalRotation(platform::Quaternion::Euler(0.0f, degrees, 0.0f));
}

}  // namespace brickvale
