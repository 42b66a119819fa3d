#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/tween/Tween.h"

namespace brickvale {

// The pulse of a tapping hand: while enabled, after `_delay` seconds the hand shrinks to 0.9 of its
// size and grows back, `_time` seconds each way, for ever. A hand whose scale x is negative when it
// is enabled is a mirrored one and pulses mirrored.
class HandAnimation : public platform::Component {
 public:
  static constexpr float kPulseScale = 0.9f;

  float _time = 0.2f;   // seconds of each half of the pulse
  float _delay = 0.0f;  // seconds before the first pulse

  bool mirrored() const { return _negative; }
  // (-1, 1, 1) for a mirrored hand, (1, 1, 1) otherwise: what the pulse starts from and returns to.
  platform::Vector3 BaseScale() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _negative = false;
  platform::Tween _sequence;
};

}  // namespace brickvale
