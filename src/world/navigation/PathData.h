#pragma once

#include <cstdint>

#include "platform/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace brickvale {

// One cached pedestrian path between two fixed points (a door and a door, or a tram start and a
// door), computed once when the entry is made.
class PathData {
 public:
  // Citizens keep to the blocks, the crossings and the tram platform (areas 0, 3 and 4).
  static constexpr uint32_t kAreaMask = 25;

  // Asks the current navigation mesh for the path at once; with no mesh, or no way, the path is what
  // the query left (no corners, or a partial path) and is kept like any other.
  PathData(int32_t startId, int32_t targetId, platform::Vector3 start, platform::Vector3 target);
  // An entry without a path, for a pair whose end points the map does not hold.
  PathData(int32_t startId, int32_t targetId) : StartId(startId), TargetId(targetId) {}

  platform::NavMeshPath Path;
  int32_t StartId = 0;
  int32_t TargetId = 0;
};

}  // namespace brickvale
