#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"
#include "platform/Vector3.h"

namespace platform::ui {
class Graphic;
}  // namespace platform::ui

namespace brickvale {

// Draws the eye to a button: every so often the object wobbles about its centre, and a moment later
// its icon blinks three times. It runs while the component is enabled; each enable starts again with
// a full wait, and a wobble or blink cut short by a disable leaves the object upright and the icon
// opaque.
class ButtonAnimation : public platform::Component {
 public:
  static constexpr platform::Vector3 kPunch{0.0f, 0.0f, 50.0f};  // degrees about the forward axis
  static constexpr float time = 2.0f;                            // seconds of one wobble
  static constexpr int vibrato = 3;
  static constexpr float elasticity = 0.5f;
  // The waits used where _minWait or _maxWait is negative.
  static constexpr float kDefaultMinWait = 20.0f;
  static constexpr float kDefaultMaxWait = 30.0f;

  // Seconds between two rounds, drawn uniformly from [_minWait, _maxWait]; negative: the defaults.
  float _minWait = -1.0f;
  float _maxWait = -1.0f;
  // The picture that blinks; without one the object only wobbles.
  platform::Handle<platform::ui::Graphic> _icon;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task Animate();
  // A wait of the round: uniform within the two bounds, whichever way round a designer set them.
  double RoundWait() const;
  void SetIconAlpha(float alpha) const;

  platform::TaskHandle _animation;
};

}  // namespace brickvale
