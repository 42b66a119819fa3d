#include "ui/tutorial/HandAnimation.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

platform::Vector3 HandAnimation::BaseScale() const {
  return {_negative ? -1.0f : 1.0f, 1.0f, 1.0f};
}

void HandAnimation::OnEnable() {
  platform::Transform& hand = transform();
  _negative = hand.LocalScale().x < 0.0f;
  const platform::Vector3 base = BaseScale();
  // From the base every time: a pulse stopped half-way must not leave the hand small for the next one.
  hand.SetLocalScale(base);
  _sequence = platform::Tweens::Scale(hand, base * kPulseScale, _time)
                  .SetEase(platform::Ease::InOutQuad)
                  .SetDelay(_delay)
                  .SetLoops(-1, platform::LoopType::Yoyo);
}

void HandAnimation::OnDisable() {
  _sequence.Kill();
}

}  // namespace brickvale
