#pragma once

#include "platform/GameObject.h"
#include "platform/input/Gesture.h"

namespace brickvale {

// Whether a finger's tap on the map belongs to an object of the map.
class MapTap {
 public:
  // True when the picked object is `own` or lies under it, no panel was open as the tap arrived
  // and the finger was not over the interface: a press of a button that stands over a building is
  // the button's, not the building's.
  static bool IsFor(const platform::Gesture& gesture, const platform::GameObject& own);
  // Whether `object` is `ancestor` or one of its descendants.
  static bool IsUnder(const platform::GameObject& object, const platform::GameObject& ancestor);
};

}  // namespace brickvale
