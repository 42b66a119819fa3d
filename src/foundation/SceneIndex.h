#pragma once

#include <cstdint>

namespace brickvale {

// The game's scenes by build index. The start-up scene loads the next three beside it and then the
// current city's; every city has a scene of its own after them, in the order of the cities' ids.
class SceneIndex {
 public:
  // The game clock, the save store and the loading screen.
  static constexpr int kStartUp = 0;
  static constexpr int kManagers = 1;
  static constexpr int kCharacters = 2;
  static constexpr int kInterface = 3;
  // The scene of the city with id 0.
  static constexpr int kFirstCity = 4;

  // The scene of the city with that id.
  static constexpr int City(int32_t cityId) { return kFirstCity + cityId; }
};

}  // namespace brickvale
