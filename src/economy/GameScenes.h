#pragma once

#include <cstdint>

namespace platform {
class Scene;
class SceneManager;
}  // namespace platform

namespace brickvale {

struct City;

// The game's scenes by build index: 0 start-up (GameInit, the game clock, the save store, the
// loading screen), 1 managers, 2 characters, 3 interface, and 4 + ID the scene of each city. A city scene
// holds the city's managers under its SaveableObjects root, in the order the save store loads
// them: cities first (the others pick the current city's records), research before everything that
// reads a research variable.
class GameScenes {
 public:
  static constexpr int kStartUpScene = 0;
  static constexpr int kManagersScene = 1;
  static constexpr int kCharactersScene = 2;
  static constexpr int kInterfaceScene = 3;
  static constexpr int kFirstCityScene = 4;

  // Registers every scene, one city scene per city of the cities data. When that data cannot be
  // used, the city scenes are left out with a log line; the start-up then stops on the same fault.
  static void Register(platform::SceneManager& scenes);

  static void BuildStartUp(platform::Scene& scene);
  static void BuildManagers(platform::Scene& scene);
  static void BuildCharacters(platform::Scene& scene);
  static void BuildInterface(platform::Scene& scene);
  // The managers of a city, its building plots and their view, from the city's map in
  // assets/scenes/: house plots, business plots and vehicle slots with the map's ids (0 is never a
  // plot: it marks saves from before plots). A city whose map cannot be used keeps the ids 1 to
  // City.Buildings of each kind and shows nothing, with a log line.
  static void BuildCity(platform::Scene& scene, const City& city);
};

}  // namespace brickvale
