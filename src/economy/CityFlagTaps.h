#pragma once

#include "platform/Event.h"

namespace brickvale {

// A finger on the city's flag of the map. The map raises it and the city panel opens on it; the map
// and the interface are siblings that do not know each other, so the tap crosses here, below both.
class CityFlagTaps {
 public:
  static inline platform::Event<> OnTapped;
};

}  // namespace brickvale
