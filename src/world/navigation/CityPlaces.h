#pragma once

#include <cstdint>
#include <optional>

#include "platform/Vector3.h"

namespace brickvale {

// Where citizens come and go on the loaded city's map: the door (personDestinationPoint) and the
// inside (personDestinationPoint2) of the plot that shows a house or business record, and the tram
// start points. None while no city is loaded or the map has no such place.
class CityPlaces {
 public:
  static std::optional<platform::Vector3> HouseDoor(int32_t houseId);
  static std::optional<platform::Vector3> HouseInside(int32_t houseId);
  static std::optional<platform::Vector3> BusinessDoor(int32_t businessId);
  static std::optional<platform::Vector3> BusinessInside(int32_t businessId);
  static std::optional<platform::Vector3> TramStart(int32_t index);
};

}  // namespace brickvale
