#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>

#include "world/maps/CityMap.h"
#include "world/navigation/CityNavMesh.h"

namespace brickvale {

// What a city scene needs from disk and from long sums before it can be built: its map, and the
// citizens' navigation mesh made from it (tens of milliseconds). Start begins both on a worker when
// the city's load is asked for, so the loading screen's frames carry them; the scene's builder Takes
// them, waiting for what is not done. Main thread only (the worker touches only what it is given).
class CityPreparation {
 public:
  struct Prepared {
    CityMap map;
    std::future<CityNavMesh::Built> mesh;
  };

  // Begins reading city `cityId`'s map and building its mesh, unless that is already under way.
  static void Start(int32_t cityId);
  // The map and the mesh's future, from what Start began or, without it, read now with the mesh
  // built as the scene wakes. Throws AssetError, as CityMap::Load does, for a map that cannot be used.
  static Prepared Take(int32_t cityId);

 private:
  struct Work {
    std::shared_future<std::shared_ptr<const CityMap>> map;
    std::future<CityNavMesh::Built> mesh;
  };
  static std::map<int32_t, Work>& Pending();
};

}  // namespace brickvale
