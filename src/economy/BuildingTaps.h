#pragma once

#include <cstdint>

#include "platform/Event.h"

namespace brickvale {

// A finger on a plot, a building or a parked vehicle of the map. The map raises it and the building
// panel opens on it; the map and the interface are siblings that do not know each other, so the tap
// crosses here, below both.
class BuildingTaps {
 public:
  enum class Kind { House, Business, Vehicle };

  // The kind and the plot id (a parking slot's id for a vehicle) of the tapped building.
  static inline platform::Event<Kind, int32_t> OnTapped;
};

}  // namespace brickvale
