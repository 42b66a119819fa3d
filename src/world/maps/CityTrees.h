#pragma once

#include <vector>

#include "world/maps/CityMap.h"

namespace brickvale {

// The trees on the block corners the plots leave free. Where they stand follows the map's seed, so
// the city view plants them and the citizens' navigation mesh keeps clear of them from one list.
class CityTrees {
 public:
  struct Tree {
    CityMap::Point Position;
    bool Round = false;  // a round crown, else a pine
    double YawDegrees = 0.0;
  };
  // Half the side of the square a trunk keeps citizens out of, its lowest branches included.
  static constexpr double kFootprintHalf = 0.5;

  static std::vector<Tree> Of(const CityMap& map);
};

}  // namespace brickvale
