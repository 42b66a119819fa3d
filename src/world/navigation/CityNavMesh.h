#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/navigation/NavMesh.h"
#include "world/maps/CityMap.h"

namespace brickvale {

// The navigation mesh of a city, built from its map's walkable areas when the scene's objects are
// made, current for as long as the scene lives, and stepping the citizens that walk on it every
// frame. The mesh may be built beforehand on another thread (Build touches nothing shared) and handed
// over as a future, which the scene's waking collects. A map whose areas cannot make a mesh is
// logged; the city then runs without one, and its citizens' paths come back empty.
class CityNavMesh : public platform::Component {
 public:
  static platform::NavMesh::Settings MeshSettings();
  // The map's walkable areas as the navigation mesh takes them (in the ground plane).
  static std::vector<platform::NavMeshArea> AreasOf(const CityMap& map);

  // A built mesh, or why there is none, and the milliseconds the build took.
  struct Built {
    std::unique_ptr<platform::NavMesh> mesh;
    std::string error;
    double milliseconds = 0.0;
  };
  static Built Build(const CityMap& map);

  // Builds the map's mesh as the scene wakes.
  explicit CityNavMesh(const CityMap& map);
  // Takes the mesh a Build elsewhere makes, waiting for it as the scene wakes if it is not done yet.
  CityNavMesh(std::string cityName, std::future<Built> built);

  platform::NavMesh* Mesh() const { return _mesh.get(); }
  // Milliseconds the build took.
  double BuildMilliseconds() const { return _buildMilliseconds; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string _cityName;
  std::future<Built> _built;
  std::unique_ptr<platform::NavMesh> _mesh;
  double _buildMilliseconds = 0.0;
};

}  // namespace brickvale
