#pragma once

#include "platform/Event.h"
#include "platform/input/Gesture.h"

namespace platform {

// The gestures a recognizer raises. The game listens to Shared(), which TouchInput raises; a test can
// give a recognizer a set of its own.
class GestureEvents {
 public:
  Event<const Gesture&> OnTouchStart;   // a finger went down
  Event<const Gesture&> OnTouchHeld;    // every frame for every finger that is down
  Event<const Gesture&> OnTouchUp;      // a finger was lifted
  Event<const Gesture&> OnTouchCancel;  // the platform took a finger away (no up follows)
  Event<const Gesture&> OnSimpleTap;    // after OnTouchUp, for a short press that stayed in place
  Event<const Gesture&> OnPinch;        // two fingers changed their distance, or the wheel turned
  Event<const Gesture&> OnPinchEnd;     // a pinching finger left, or the wheel came to rest

  static GestureEvents& Shared();
};

}  // namespace platform
