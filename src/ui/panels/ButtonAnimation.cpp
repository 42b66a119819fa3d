/*
 * Runs one endless coroutine per enable: a random wait, a wobble, a pause of one to two seconds,
 * three blinks, and round again. Disabling stops the coroutine and then clears up the tweens it
 * started, since those run on by themselves.
 */
#include "ui/panels/ButtonAnimation.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/TaskWaits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace brickvale {

void ButtonAnimation::OnEnable() {
  _animation = StartCoroutine(Animate());
}

void ButtonAnimation::OnDisable() {
  if (_animation) StopCoroutine(_animation);
  _animation = {};
  // Completed, not just stopped: a punch ends exactly where it started.
  platform::Tweens::KillAll(gameObject(), true);
  if (platform::ui::Graphic* icon = _icon.Get()) {
    // A fade is dropped where it stands, perhaps half transparent, so the alpha is set back by
    // hand.
    platform::Tweens::KillAll(*icon);
    SetIconAlpha(1.0f);
  }
}

double ButtonAnimation::RoundWait() const {
  // Bounds of 30 and 20 are put in order and give a wait between 20 and 30.
  const auto [low, high] = std::minmax(_minWait, _maxWait);
  return platform::Random::Range(low, high);
}

void ButtonAnimation::SetIconAlpha(float alpha) const {
  platform::ui::Graphic* icon = _icon.Get();
  if (!icon) return;
  platform::Color color = icon->color();
  color.a = alpha;
  icon->SetColor(color);
}

platform::Task ButtonAnimation::Animate() {
  // Each bound falls back alone: a minimum of 40 with no maximum becomes 40 and 30, which
  // RoundWait draws from as 30 to 40.
  if (_minWait < 0.0f) _minWait = kDefaultMinWait;
  if (_maxWait < 0.0f) _maxWait = kDefaultMaxWait;
  co_await platform::WaitForSeconds(RoundWait());
  while (true) {
    platform::Tweens::PunchRotation(transform(), kPunch, time, vibrato, elasticity);
    co_await platform::WaitForSeconds(time);
    co_await platform::WaitForSeconds(platform::Random::Range(1.0f, 2.0f));
    // Each blink fades out and in over 0.1 s each, so the three take 0.6 s.
    for (int blink = 0; blink < 3; ++blink) {
      if (platform::ui::Graphic* icon = _icon.Get()) platform::Tweens::Fade(*icon, 0.0f, 0.1f);
      co_await platform::WaitForSeconds(0.1);
      if (platform::ui::Graphic* icon = _icon.Get()) platform::Tweens::Fade(*icon, 1.0f, 0.1f);
      co_await platform::WaitForSeconds(0.1);
    }
    co_await platform::WaitForSeconds(RoundWait());
  }
}

}  // namespace brickvale
