/*
 * Keeps a walking agent's path and its membership in the current mesh's crowd. A path is stored as
 * corners plus the index being walked to, and marked unsent rather than handed to the crowd here.
 * Enabling only lists the agent; disabling, destroying or warping takes it out of the crowd before
 * its index is cleared.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

std::vector<NavMeshAgent*>& NavMeshAgent::Enabled() {
  static std::vector<NavMeshAgent*> enabled;
  return enabled;
}

NavMeshAgent::~NavMeshAgent() {
  Leave();
}

void NavMeshAgent::OnEnable() {
  Enabled().push_back(this);
}

void NavMeshAgent::OnDisable() {
  Leave();
  _corners.clear();
  _cornerIndex = 0;
}

void NavMeshAgent::Leave() {
  auto& enabled = Enabled();
  enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
  if (_mesh) _mesh->RemoveAgent(_crowdIndex);
  _mesh = nullptr;
  _crowdIndex = -1;
}

bool NavMeshAgent::isOnNavMesh() const {
  // The serial is read only once the pointer equals the current mesh, so an agent whose mesh was
  // replaced fails here without touching the old pointer.
  return _mesh && _mesh == NavMesh::Current() && _mesh->_serial == _meshSerial && _crowdIndex >= 0;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  _corners = path.corners;
  // Corner 0 is where the path starts, so walking aims at corner 1; a path of one corner has only
  // index 0.
  _cornerIndex = _corners.size() > 1 ? 1 : 0;
  _targetSent = false;
  return !_corners.empty();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  NavMesh* mesh = NavMesh::Current();
  NavMeshPath path;
  if (!mesh || !mesh->CalculatePath(transform().Position(), target, areaMask, path)) {
    ResetPath();
    return false;
  }
  return SetPath(path);
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _cornerIndex = 0;
  _targetSent = false;
  if (isOnNavMesh()) _mesh->ResetTarget(_crowdIndex);
}

void NavMeshAgent::Warp(Vector3 position) {
  const bool rejoin = _mesh != nullptr;
  if (_mesh) _mesh->RemoveAgent(_crowdIndex);
  _mesh = nullptr;
  _crowdIndex = -1;
  _corners.clear();
  _cornerIndex = 0;
  transform().SetPosition(position);
  if (rejoin && NavMesh::Current() && isActiveAndEnabled()) {
    NavMesh& mesh = *NavMesh::Current();
    _mesh = &mesh;
    _meshSerial = mesh._serial;
    mesh.AddAgent(*this);
  }
}

bool NavMeshAgent::pathPending() const {
  if (!isOnNavMesh()) return isActiveAndEnabled() && !_corners.empty();
  return !_targetSent ? !_corners.empty() : _mesh->TargetPending(_crowdIndex);
}

float NavMeshAgent::remainingDistance() const {
  if (_corners.empty()) return std::numeric_limits<float>::infinity();
  const Vector3 position = transform().Position();
  const Vector3 next = _corners[_cornerIndex];
  // The first leg ignores height and the later legs do not: a next corner at offset (3, 2, 4)
  // counts as 5.
  float distance = std::hypot(next.x - position.x, next.z - position.z);
  for (size_t i = _cornerIndex + 1; i < _corners.size(); ++i)
    distance += (_corners[i] - _corners[i - 1]).Magnitude();
  return distance;
}

}  // namespace platform
