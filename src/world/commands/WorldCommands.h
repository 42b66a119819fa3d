#pragma once

#include "platform/ScenarioCommands.h"

namespace brickvale {

// What a scenario can read of the map:
//   print LastBuildingTap   the last building a finger opened, "house 3", "business 1" or
//                           "vehicle 2" (kind and plot id), or "none" before any
//   print cars              "parked 5, driving 1": the city's cars in their car parks and out on
//                           the streets
//   print ShadowMap         "on" while the sun casts shadows in the frames drawn, "off" while the
//                           "Shadows" setting has them off
class WorldCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
