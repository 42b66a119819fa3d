/*
 * Adds each frame's share of degrees to a stored angle and sets the image's rotation from it.
 */
#include "ui/loading/LoadingImage.h"

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"

namespace brickvale {

void LoadingImage::Update() {
  // With the defaults, -360 times 0.1 gives -36 degrees a second.
  Turn(AddRotation * static_cast<float>(platform::Time::deltaTime()) * stepInterval);
}

void LoadingImage::Animate() {
  Turn(AddRotation);
}

void LoadingImage::Turn(platform::Vector3 degrees) {
  _euler = _euler + degrees;
  if (SpinnerImage) {
    SpinnerImage->transform().SetLocalRotation(platform::Quaternion::Euler(_euler.x, _euler.y, _euler.z));
  }
}

}  // namespace brickvale
