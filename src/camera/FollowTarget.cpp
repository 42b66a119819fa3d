#include "camera/FollowTarget.h"

#include <algorithm>

#include "platform/Time.h"

namespace brickvale {

void FollowTarget::Start() {
  const platform::GameObject* followed = target.Get();
  if (!followed) return;
  const platform::Vector3 offset = transform().Position() - followed->transform().Position();
  _offsetX = offset.x;
  _offsetZ = offset.z;
}

void FollowTarget::FixedUpdate() {
  const platform::GameObject* followed = target.Get();
  if (!followed) return;
  // At most the whole gap, so a long physics step cannot fling it past the target.
  const float share =
      std::min(1.0f, static_cast<float>(platform::Time::fixedDeltaTime()) * kCatchUpPerSecond);
  const platform::Vector3 goal = followed->transform().Position();
  platform::Vector3 position = transform().Position();
  position.x += (goal.x + _offsetX - position.x) * share;
  position.z += (goal.z + _offsetZ - position.z) * share;
  transform().SetPosition(position);
}

}  // namespace brickvale
