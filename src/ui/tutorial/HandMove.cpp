/*
 * Plays a looping hint on a hand graphic for as long as the component is enabled. Enabling records
 * the rest position and starts the loop; each round cancels leftover tweens, resets the graphic,
 * then issues its tweens one at a time, waiting out each before the next. Disabling stops the
 * loop, then the tweens still running. Both the reset and the slide's target are computed from the
 * recorded rest position.
 */
#include "ui/tutorial/HandMove.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/TaskWaits.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace brickvale {

void HandMove::OnEnable() {
  platform::ui::Graphic* hand = _hand.Get();
  if (!hand) return;
  // A position of exactly zero counts as not recorded yet. Any other value is kept on later
  // enables, even if the last disable caught the hand in mid-slide.
  if (_startPosition.x == 0.0f && _startPosition.y == 0.0f) {
    // The local position comes from the anchors at the canvas' update: bring it up to date first.
    if (platform::ui::Canvas* canvas = hand->rectTransform().canvas()) canvas->UpdateLayout();
    const platform::Vector3 position = hand->transform().LocalPosition();
    _startPosition = {position.x, position.y};
  }
  _loop = StartCoroutine(Loop());
}

void HandMove::OnDisable() {
  if (_loop) StopCoroutine(_loop);
  _loop = {};
  StopTweens();
}

void HandMove::StopTweens() {
  if (platform::ui::Graphic* hand = _hand.Get()) {
    platform::Tweens::KillAll(*hand);
    platform::Tweens::KillAll(hand->gameObject());
  }
}

float HandMove::SlideDistance() const {
  const platform::ui::Graphic* hand = _hand.Get();
  const platform::ui::Canvas* canvas = hand ? hand->rectTransform().canvas() : nullptr;
  // Dividing by the canvas scale turns screen height into local units: at height 1920 and scale
  // 1.5 the slide is 0.2 * 1920 / 1.5 = 256. Without a canvas or a positive scale the divisor is
  // 1.
  const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  return kSlideShare * static_cast<float>(platform::Screen::height()) / scale;
}

platform::Task HandMove::Loop() {
  while (true) {
    platform::ui::Graphic* hand = _hand.Get();
    if (!hand) co_return;
    StopTweens();
    platform::Transform& at = hand->transform();
    platform::Color color = hand->color();
    color.a = 0.0f;
    hand->SetColor(color);
    at.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Only x and y are recorded, so the current z is read back and kept.
    const float z = at.LocalPosition().z;
    at.SetLocalPosition({_startPosition.x, _startPosition.y, z});

    platform::Tweens::Fade(*hand, 1.0f, kFadeSeconds);
    co_await platform::WaitForSeconds(kFadeSeconds + kPauseSeconds);
    platform::Tweens::Scale(at, kPressedScale, kPressSeconds);
    co_await platform::WaitForSeconds(kPressSeconds + kPauseSeconds);
    // The distance is worked out anew each round, so a changed screen size counts from the next
    // slide on.
    platform::Tweens::LocalMoveY(at, _startPosition.y + SlideDistance(), kSlideSeconds)
        .SetEase(platform::Ease::InOutSine);
    co_await platform::WaitForSeconds(kSlideSeconds + kAfterSlideSeconds);
    platform::Tweens::Scale(at, 1.0f, kPressSeconds);
    co_await platform::WaitForSeconds(kPressSeconds + kPauseSeconds);
    platform::Tweens::Fade(*hand, 0.0f, kFadeSeconds);
    co_await platform::WaitForSeconds(kFadeSeconds);
    co_await platform::WaitForSeconds(kEndSeconds);
    co_await platform::WaitForSeconds(kRestSeconds);
  }
}

}  // namespace brickvale
