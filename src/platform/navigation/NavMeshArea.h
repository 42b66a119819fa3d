#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector3.h"

namespace platform {

// One convex polygon of walkable ground for a navigation mesh, with the area id its polygons carry
// (0 to NavMesh::kMaxArea). Where polygons of different areas overlap, the larger id wins.
struct NavMeshArea {
  int32_t area = 0;
  std::vector<Vector3> points;  // in order round the polygon, either way
};

}  // namespace platform
