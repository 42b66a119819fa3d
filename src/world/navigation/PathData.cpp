/*
 * Queries the current navigation mesh once, writing straight into Path; with no mesh, Path keeps
 * its default state.
 */
#include "world/navigation/PathData.h"

#include "platform/navigation/NavMesh.h"

namespace brickvale {

PathData::PathData(int32_t startId, int32_t targetId, platform::Vector3 start, platform::Vector3 target)
    : StartId(startId), TargetId(targetId) {
  if (platform::NavMesh* mesh = platform::NavMesh::Current())
    mesh->CalculatePath(start, target, kAreaMask, Path);
}

}  // namespace brickvale
