#pragma once

#include "platform/ScenarioCommands.h"

namespace brickvale {

// What a scenario can read of the map:
//   print LastBuildingTap   the last building a finger opened, "house 3", "business 1" or
//                           "vehicle 2" (kind and plot id), or "none" before any
class WorldCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
