#pragma once

#include "platform/ScenarioCommands.h"

namespace brickvale {

// What a scenario can do with the planes:
//   spawn-plane normal|special   a plane comes now, already over its aim point in the middle of the
//                                town (the timer takes 20 to 40 s and sends it from out of sight)
//   print Planes                 how many planes fly, and how many of them still carry a package
//   print PackagesCaught         the packages caught over the whole game, or none without a city
class PlaneCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale
