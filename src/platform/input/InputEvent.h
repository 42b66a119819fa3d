#pragma once

#include <cstdint>

#include "platform/Vector2.h"

namespace platform {

// One pointer or wheel event as a backend reports it. The mouse's button is a finger like any other.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel };

  Type type = Type::PointerDown;
  int64_t fingerId = 0;     // the platform's id of the finger; the same from down to up or cancel
  Vector2 position;         // pixels, origin at the bottom left of the screen
  double timestamp = 0.0;   // seconds on the engine's clock (ClockSource::NowSeconds)
  float wheelSteps = 0.0f;  // Wheel: notches turned, positive away from the player (zooms in)
};

}  // namespace platform
