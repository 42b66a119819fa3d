/*
 * Turns a city map into a navigation mesh and steps its agents each frame. AreasOf gathers the
 * polygons, Build makes the mesh from them and times itself, and both constructors leave a future
 * of that result. Awake collects the future, keeps ownership of the mesh and makes it the current
 * one, which is where PathData looks, so paths have to be asked for after it has run.
 */
#include "world/navigation/CityNavMesh.h"

#include <chrono>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"
#include "world/maps/CityTrees.h"

namespace brickvale {

platform::NavMesh::Settings CityNavMesh::MeshSettings() {
  platform::NavMesh::Settings settings;
  settings.cellSize = 0.2f;
  settings.agentRadius = 0.2f;
  settings.agentHeight = 1.2f;
  // Every arriving and every walking citizen of the pool at once, and a few to spare.
  settings.maxAgents = 1000;
  return settings;
}

std::vector<platform::NavMeshArea> CityNavMesh::AreasOf(const CityMap& map) {
  std::vector<platform::NavMeshArea> areas;
  areas.reserve(map.Walkables.size());
  for (const CityMap::Area& area : map.Walkables) {
    platform::NavMeshArea polygon{area.AreaId, {}};
    for (const CityMap::Point& point : area.Points)
      polygon.points.push_back({static_cast<float>(point.X), 0.0f, static_cast<float>(point.Z)});
    areas.push_back(std::move(polygon));
  }
  // Footprints, as the buildings' are: a citizen's mask leaves them out, so nobody walks through a trunk.
  for (const CityTrees::Tree& tree : CityTrees::Of(map)) {
    const auto x = static_cast<float>(tree.Position.X), z = static_cast<float>(tree.Position.Z);
    const auto half = static_cast<float>(CityTrees::kFootprintHalf);
    areas.push_back({CityMap::kBuildingArea,
                     {{x - half, 0.0f, z - half},
                      {x - half, 0.0f, z + half},
                      {x + half, 0.0f, z + half},
                      {x + half, 0.0f, z - half}}});
  }
  return areas;
}

CityNavMesh::Built CityNavMesh::Build(const CityMap& map) {
  const auto started = std::chrono::steady_clock::now();
  Built built;
  try {
    built.mesh = platform::NavMesh::Build(AreasOf(map), MeshSettings());
  } catch (const platform::NavMeshError& error) {
    // The failure travels as text in the result, so a build on another thread reports it through
    // Awake instead of throwing from the future.
    built.error = error.what();
  }
  built.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return built;
}

// The lambda holds its own copy of the map, so the caller's may be gone by then. Deferred means
// the build runs inside get(), on the thread that wakes the scene.
CityNavMesh::CityNavMesh(const CityMap& map)
    : CityNavMesh(map.Name, std::async(std::launch::deferred, [map] { return Build(map); })) {}

CityNavMesh::CityNavMesh(std::string cityName, std::future<Built> built)
    : _cityName(std::move(cityName)), _built(std::move(built)) {}

void CityNavMesh::Awake() {
  // get() empties the future, so a second call would stop here.
  if (!_built.valid()) return;
  Built built = _built.get();
  _buildMilliseconds = built.milliseconds;
  if (!built.mesh) {
    platform::Log::Line("[CityNavMesh] " + _cityName + ": " + built.error + "; its citizens stay home");
    return;
  }
  _mesh = std::move(built.mesh);
  // The current mesh is a plain pointer; _mesh stays the owner.
  platform::NavMesh::SetCurrent(_mesh.get());
}

void CityNavMesh::Update() {
  if (_mesh) _mesh->UpdateAgents(static_cast<float>(platform::Time::deltaTime()));
}

void CityNavMesh::OnDestroy() {
  _mesh.reset();
}

}  // namespace brickvale
