#pragma once

#include <cstdint>

namespace platform {
class Scene;
class SceneManager;
}  // namespace platform

namespace brickvale {

struct City;

// The builders of the game's scenes, registered at their SceneIndex: the start-up scene (GameInit,
// the game clock, the save store, the loading screen), the managers, the characters, the interface,
// and the scene of each city. A city scene holds the city's managers under its SaveableObjects root,
// in the order the save store loads them: cities first (the others pick the current city's records),
// research before everything that reads a research variable.
class GameScenes {
 public:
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
