#include "world/buildings/InfoCone.h"

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

void InfoCone::Awake() {
  startPosition = transform().LocalPosition();
  moveY = startPosition.y + kRise;
}

// Each bob starts from where the cone was made: a cone switched off half-way up would otherwise
// bob from there, and its range would shrink every time the warning came back.
void InfoCone::OnEnable() {
  transform().SetLocalPosition(startPosition);
  transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, 0));
  platform::Tweens::LocalMoveY(transform(), moveY, kRiseSeconds)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
  platform::Tweens::LocalRotate(transform(), {0, kTurnDegrees, 0}, kTurnSeconds)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
}

void InfoCone::OnDisable() {
  platform::Tweens::KillAll(gameObject());
}

void InfoCone::SetAllUnder(platform::GameObject& root, bool active) {
  for (InfoCone* cone : root.GetComponentsInChildren<InfoCone>(true)) cone->gameObject().SetActive(active);
}

}  // namespace brickvale
