#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Vector3.h"
#include "platform/navigation/NavMeshArea.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {

class NavMeshAgent;

// What went wrong while a navigation mesh was built: the message names the step or the polygon.
class NavMeshError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A walkable navigation mesh made from flat polygons (Recast), the path queries over it (Detour) and
// the crowd of agents walking on it (DetourCrowd). Area masks have bit N set for area N. The mesh that
// agents walk on is the current one: whoever builds a scene's mesh makes it current and steps it every
// frame. Main thread only.
class NavMesh {
 public:
  static constexpr int32_t kMaxArea = 15;
  static constexpr uint32_t kAllAreas = (1u << (kMaxArea + 1)) - 1u;
  // How often a second the crowd steers its agents (see UpdateAgents).
  static constexpr float kSteeringHz = 30.0f;

  struct Settings {
    float cellSize = 0.2f;  // the grid the ground is sampled on, in world units
    float cellHeight = 0.1f;
    float agentRadius = 0.25f;  // how far the walkable ground keeps from its outer edges
    float agentHeight = 1.2f;
    float agentMaxClimb = 0.2f;
    int maxAgents = 1024;  // agents walking at once
  };

  // Throws NavMeshError naming the polygon or the build step that failed (no polygon, an area id out
  // of range, a polygon of fewer than three points, a step of the build that ran out of room).
  static std::unique_ptr<NavMesh> Build(const std::vector<NavMeshArea>& areas, const Settings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The path from `source` to `target` over the polygons of the areas in `areaMask`, into `path`.
  // True when a path was found, complete or partial (then it ends where it came nearest the target);
  // false, with no corners and PathInvalid, when either end lies off the mesh of those areas.
  bool CalculatePath(Vector3 source, Vector3 target, uint32_t areaMask, NavMeshPath& path) const;
  // The point of the mesh (of those areas) nearest `position` within `maxDistance` on each axis.
  std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, uint32_t areaMask) const;
  // The area id of the polygon under `position` (within half a unit), if any.
  std::optional<int32_t> AreaAt(Vector3 position) const;

  int PolygonCount() const;
  // Path queries answered since the mesh was built.
  uint64_t PathQueries() const { return _pathQueries; }
  // Agents walking on this mesh now.
  int AgentCount() const;

  // Moves every enabled agent by `deltaTime` seconds: the agents that are new to this mesh join it
  // where they stand, then each steers along its path, avoiding the others if it asks to. Steering
  // runs at most kSteeringHz times a second; between, agents keep their velocity.
  void UpdateAgents(float deltaTime);

  static NavMesh* Current() { return s_current; }
  // The mesh agents walk on from now; nullptr for none. A mesh stops being current when destroyed.
  static void SetCurrent(NavMesh* mesh) { s_current = mesh; }

 private:
  friend class NavMeshAgent;
  struct Impl;

  explicit NavMesh(std::unique_ptr<Impl> impl);
  // DetourCrowd's agent index; -1 when the crowd is full or the position is off the mesh.
  int AddAgent(NavMeshAgent& agent);
  void RemoveAgent(int index);
  void RequestTarget(NavMeshAgent& agent, Vector3 target);
  void ResetTarget(int index);
  void ApplyParameters(NavMeshAgent& agent);
  bool TargetPending(int index) const;

  static inline NavMesh* s_current = nullptr;
  std::unique_ptr<Impl> _impl;
  mutable uint64_t _pathQueries = 0;
  // Seconds since the crowd last steered; the first update always steers, so agents join at once.
  float _sinceSteering = 0.0f;
  bool _steered = false;
  uint64_t _serial = 0;
};

}  // namespace platform
