#pragma once

#include "platform/Component.h"
#include "platform/Subscription.h"
#include "platform/input/Gesture.h"

namespace brickvale {

// Hands a finger that comes down on a citizen to that citizen, for as long as it is enabled.
class PersonTouch : public platform::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void OnTouchStart(const platform::Gesture& gesture);

  platform::Subscription _onTouchStart;
};

}  // namespace brickvale
