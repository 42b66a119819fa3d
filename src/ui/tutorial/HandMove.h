#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"
#include "platform/Vector2.h"

namespace platform::ui {
class Graphic;
}  // namespace platform::ui

namespace brickvale {

// The swipe-up hint: while enabled, the hand fades in where it rests, presses (shrinks), slides up a
// fifth of the screen, lets go (grows back) and fades out, then rests for a while and starts again.
// The rest is the hand's local position when it is first enabled.
class HandMove : public platform::Component {
 public:
  // Seconds of each part of one round, in the order they come.
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kPauseSeconds = 0.15f;
  static constexpr float kPressSeconds = 0.3f;
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr float kAfterSlideSeconds = 0.45f;
  static constexpr float kEndSeconds = 0.3f;
  static constexpr float kRestSeconds = 4.0f;
  static constexpr float kPressedScale = 0.8f;
  // The slide, as a share of the screen's height.
  static constexpr float kSlideShare = 0.2f;
  // One whole round, rest included.
  static constexpr float kRoundSeconds = kFadeSeconds + kPauseSeconds + kPressSeconds + kPauseSeconds +
                                         kSlideSeconds + kAfterSlideSeconds + kPressSeconds + kPauseSeconds +
                                         kFadeSeconds + kEndSeconds + kRestSeconds;

  // The hand's picture: faded, scaled and moved.
  platform::Handle<platform::ui::Graphic> _hand;

  platform::Vector2 startPosition() const { return _startPosition; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task Loop();
  // The slide in the hand's canvas units: a fifth of the screen whatever its size.
  float SlideDistance() const;
  void StopTweens();

  platform::Vector2 _startPosition;
  platform::TaskHandle _loop;
};

}  // namespace brickvale
