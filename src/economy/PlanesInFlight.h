#pragma once

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace brickvale {

// The planes that cross the city, for the screen-edge arrows that point at them. The city's plane
// spawner raises it for every plane it sends; the arrows live in the interface, a sibling of the city,
// so the news crosses here, below both. The handle reads empty once the plane has landed or left.
class PlanesInFlight {
 public:
  static inline platform::Event<platform::Handle<platform::GameObject>> OnPlaneSpawned;
};

}  // namespace brickvale
