#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {

class NavMesh;

// Walks its object over the current navigation mesh along a path's corners, at `speed`, as one agent
// of the mesh's crowd. With obstacle avoidance on it steers round the other agents that have it on;
// with it off it keeps to its path and walks through them. While enabled and on a mesh, the crowd
// owns the object's position (see NavMesh::UpdateAgents); disabled, it lets go and forgets its path.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // world units a second
  float acceleration = 40.0f;  // world units a second per second
  float radius = 0.25f;
  float height = 1.0f;
  uint32_t areaMask = 0xFFFFu;  // the areas SetDestination plans over and the crowd steers over
  bool obstacleAvoidance = true;
  bool isStopped = false;  // stands still, keeping its path

  ~NavMeshAgent() override;

  // Follows the corners of `path` from the first. False, with no path kept, when it has no corner.
  bool SetPath(const NavMeshPath& path);
  // Plans a path to `target` over `areaMask` on the current mesh and follows it. False when no path
  // (complete or partial) exists or no mesh is current.
  bool SetDestination(Vector3 target);
  // Forgets the path and stands where it is.
  void ResetPath();
  // Puts the agent at `position` at once (on the mesh, if it is near one), without a path.
  void Warp(Vector3 position);

  bool hasPath() const { return !_corners.empty(); }
  // The agent has not yet joined a mesh, or its crowd is still planning the way to the next corner.
  bool pathPending() const;
  // Along the rest of the path; infinity without a path.
  float remainingDistance() const;
  // Joined the current mesh's crowd.
  bool isOnNavMesh() const;
  Vector3 velocity() const { return _velocity; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  static std::vector<NavMeshAgent*>& Enabled();
  void Leave();

  std::vector<Vector3> _corners;
  size_t _cornerIndex = 0;
  bool _targetSent = false;
  NavMesh* _mesh = nullptr;
  uint64_t _meshSerial = 0;
  int _crowdIndex = -1;
  float _appliedSpeed = -1.0f;
  bool _appliedAvoidance = false;
  bool _appliedStopped = false;
  bool _hasNeighbours = false;
  bool _appliedNeighbours = false;
  Vector3 _velocity;
};

}  // namespace platform
