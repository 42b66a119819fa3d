#pragma once

#include "platform/Component.h"

namespace brickvale {

// Turns its object slowly about the forward axis, a full turn every 8 seconds of game time: the rays
// behind a reward.
class SunburstAnimation : public platform::Component {
 public:
  static constexpr float kDegreesPerSecond = -45.0f;

 protected:
  void Update() override;
};

}  // namespace brickvale
