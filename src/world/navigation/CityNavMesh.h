#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/navigation/NavMesh.h"
#include "world/maps/CityMap.h"

namespace brickvale {

// The navigation mesh of a city, built from its map's walkable areas when the scene's objects are
// made, current for as long as the scene lives, and stepping the citizens that walk on it every
// frame. A map whose areas cannot make a mesh is logged; the city then runs without one, and its
// citizens' paths come back empty.
class CityNavMesh : public platform::Component {
 public:
  static platform::NavMesh::Settings MeshSettings();
  // The map's walkable areas as the navigation mesh takes them (in the ground plane).
  static std::vector<platform::NavMeshArea> AreasOf(const CityMap& map);

  explicit CityNavMesh(const CityMap& map);

  platform::NavMesh* Mesh() const { return _mesh.get(); }
  // Milliseconds the build took.
  double BuildMilliseconds() const { return _buildMilliseconds; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<platform::NavMeshArea> _areas;
  std::string _cityName;
  std::unique_ptr<platform::NavMesh> _mesh;
  double _buildMilliseconds = 0.0;
};

}  // namespace brickvale
