#pragma once

#include <vector>

#include "platform/Vector3.h"

namespace platform {

// How far a path query got: all the way, only to the point nearest the target it could reach, or
// nowhere (an end off the mesh).
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A computed path: its corners from the start to the target (or as near as it got), and the status.
class NavMeshPath {
 public:
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  // The sum of the corner-to-corner distances; 0 with fewer than two corners.
  float Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += (corners[i] - corners[i - 1]).Magnitude();
    return length;
  }
  void Clear() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace platform
