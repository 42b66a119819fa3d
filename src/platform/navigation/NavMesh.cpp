/*
 * Builds a walkable mesh from flat polygons with Recast, answers path, position and area queries
 * on it through Detour, and moves the agents with a DetourCrowd. Build runs the whole pipeline and
 * leaves its results in Impl, which the other methods share. UpdateAgents is the frame's entry: it
 * enrols enabled agents with AddAgent, passes on changed settings with ApplyParameters, sends the
 * next path corner with RequestTarget, steps the crowd and copies the outcome to the transforms.
 * An area mask means the same throughout: bit N admits area N, as Build sets each polygon's flags.
 */
#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace platform {
namespace {

// Recast keeps area 0 for "not walkable", so the game's area N is Recast's N + 1 while building.
constexpr int kRecastAreaShift = 1;
// Bounds the polygons and the corners of one path alike. Both buffers lie on the stack in
// CalculatePath; the corners take 512 x 3 floats, 6 KB.
constexpr int kMaxPathPolygons = 512;
// The nodes one search may open. A search that runs out of them ends with a partial path.
constexpr int kMaxQueryNodes = 4096;
// An end of a path query may lie this far (on each axis) from the mesh.
constexpr float kQueryExtent = 1.0f;
// A corner counts as reached this near, and the agent turns to the next.
constexpr float kCornerReach = 0.35f;
// Agents face where they go once they move faster than this.
constexpr float kTurnSpeed = 0.1f;

// Recast and Detour objects have to go back through the library's own free functions, not delete.
// With the function as a template argument the deleter holds no state, and a step that throws in
// Build still frees what came before it.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* pointer) const { Free(pointer); }
};
template <typename T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

// Relies on x, y and z lying one after the other as floats. The pointer is good only as long as
// the vector: a temporary lasts to the end of the call it is passed to.
const float* Raw(const Vector3& v) {
  return &v.x;
}
Vector3 FromRaw(const float* v) {
  return {v[0], v[1], v[2]};
}

// Leaves height out, so a corner counts as near even where its height differs from the agent's.
float FlatDistance(Vector3 a, Vector3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Detour lets a polygon pass when it shares at least one flag with the include mask. Mask 5
// (binary 101) admits areas 0 and 2.
dtQueryFilter FilterFor(uint32_t areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & NavMesh::kAllAreas));
  filter.setExcludeFlags(0);
  return filter;
}

}  // namespace

// The order of the pointers matters: members are destroyed last to first, so the crowd and the
// query go before the mesh they point into.
struct NavMesh::Impl {
  RecastPtr<dtNavMesh, dtFreeNavMesh> mesh;
  RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query;
  RecastPtr<dtCrowd, dtFreeCrowd> crowd;
  std::vector<NavMeshAgent*> agents;  // by crowd index
  std::vector<uint32_t> filterMasks;  // the crowd's query filters, by index
  int polygons = 0;
  int agentCount = 0;

  // Returns the crowd's filter slot for a mask, filling a new slot at the first use of that mask.
  // Slots are not given back. Once they are all taken, a new mask gets slot 0, the filter for all
  // areas.
  int FilterIndex(uint32_t areaMask) {
    auto found = std::find(filterMasks.begin(), filterMasks.end(), areaMask);
    if (found != filterMasks.end()) return static_cast<int>(found - filterMasks.begin());
    if (filterMasks.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    filterMasks.push_back(areaMask);
    *crowd->getEditableFilter(static_cast<int>(filterMasks.size() - 1)) = FilterFor(areaMask);
    return static_cast<int>(filterMasks.size() - 1);
  }
};

// Throws NavMeshError for input it cannot use and for any step that fails; a returned mesh has its
// query and crowd ready.
std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<NavMeshArea>& areas, const Settings& settings) {
  if (areas.empty()) throw NavMeshError("navigation mesh: no walkable polygon");
  std::vector<float> vertices;
  std::vector<int> triangles;
  std::vector<unsigned char> triangleAreas;
  // Bounds start inside out, so the first point sets both corners.
  float bmin[3] = {INFINITY, INFINITY, INFINITY};
  float bmax[3] = {-INFINITY, -INFINITY, -INFINITY};
  for (size_t i = 0; i < areas.size(); ++i) {
    const NavMeshArea& polygon = areas[i];
    const std::string where = "navigation mesh: polygon " + std::to_string(i);
    // The id later becomes a bit in a polygon's 16-bit flags, which is why it needs an upper
    // bound.
    if (polygon.area < 0 || polygon.area > kMaxArea) {
      throw NavMeshError(where + " has area id " + std::to_string(polygon.area) + ", not 0 to " +
                         std::to_string(kMaxArea));
    }
    if (polygon.points.size() < 3) throw NavMeshError(where + " has fewer than 3 points");
    const int first = static_cast<int>(vertices.size() / 3);
    for (const Vector3& point : polygon.points) {
      // One NaN or infinity would spoil the bounds, and with them the size of the grid.
      if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        throw NavMeshError(where + " has a point that is not a finite number");
      vertices.insert(vertices.end(), {point.x, point.y, point.z});
      rcVmin(bmin, Raw(point));
      rcVmax(bmax, Raw(point));
    }
    // The areas come with the triangles, so Recast's slope test (which cares for the winding) is not
    // asked: a convex polygon is a fan either way round.
    for (size_t k = 1; k + 1 < polygon.points.size(); ++k) {
      // Four points whose first index is 4 give the triangles (4, 5, 6) and (4, 6, 7).
      const int b = first + static_cast<int>(k);
      triangles.insert(triangles.end(), {first, b, b + 1});
      triangleAreas.push_back(static_cast<unsigned char>(polygon.area + kRecastAreaShift));
    }
  }
  // Flat ground has no height of its own. The margins give the grid some depth below it and
  // headroom for an agent above it.
  bmin[1] -= 1.0f;
  bmax[1] += settings.agentHeight + 1.0f;

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = 45.0f;
  // Sizes turn into whole cells on the cautious side: height and radius round up, climb rounds
  // down. With cells 0.2 high, a height of 1.7 takes 9 cells and a climb of 0.5 only 2.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region sizes count cells, so the ground they cover changes with cellSize. At 0.25 a region of
  // 16 cells covers 1 square unit and one of 400 covers 25.
  config.minRegionArea = 16;
  config.mergeRegionArea = 400;
  // Detour takes at most 6 vertices a polygon; a higher number makes the packing step fail.
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  rcVcopy(config.bmin, bmin);
  rcVcopy(config.bmax, bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  // Without logging or timers, so the name given to step is what tells a caller where a build
  // failed.
  rcContext context(false);
  auto step = [](bool ok, const char* what) {
    if (!ok) throw NavMeshError(std::string("navigation mesh: ") + what + " failed");
  };
  RecastPtr<rcHeightfield, rcFreeHeightField> heightfield(rcAllocHeightfield());
  step(heightfield && rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin,
                                          config.bmax, config.cs, config.ch),
       "making the height field");
  // Where polygons overlap at the same height, Recast keeps the higher area id.
  step(rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3),
                            triangles.data(), triangleAreas.data(), static_cast<int>(triangleAreas.size()),
                            *heightfield, config.walkableClimb),
       "rasterising the polygons");
  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  step(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                            *heightfield, *compact),
       "compacting the height field");
  // The compact field holds all that the later steps need, so the larger structure is freed early.
  heightfield.reset();
  // Takes the agent's radius off every edge, so the mesh marks where an agent's centre may be, and
  // a strip narrower than twice the radius disappears. This must come before the regions, which
  // are formed from the ground that is left.
  step(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "keeping clear of the edges");
  // The regions grow from this field, so it has to be built first.
  step(rcBuildDistanceField(&context, *compact), "the distance field");
  step(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "the regions");
  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  step(contours &&
           rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
       "the contours");
  RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  step(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "the polygons");
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  step(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                       config.detailSampleMaxError, *detail),
       "the detail mesh");
  // Valid polygons can still end up here, when the erosion or the smallest region size removes all
  // of their ground.
  if (polygons->npolys == 0) throw NavMeshError("navigation mesh: no walkable ground is left");

  // Each polygon's flags hold the bit of its area, so an area mask is a query filter's include flags.
  for (int i = 0; i < polygons->npolys; ++i) {
    // Takes the building shift off again: Recast's area 3 is the game's area 2 and gets flag 4,
    // the bit a mask has for area 2.
    const int area = polygons->areas[i] - kRecastAreaShift;
    polygons->areas[i] = static_cast<unsigned char>(area);
    polygons->flags[i] = static_cast<unsigned short>(1u << area);
  }
  // The parameters only borrow the arrays of the two meshes, which must live until the data is
  // packed; the packed data is a copy.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, unlike the cell counts in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  step(dtCreateNavMeshData(&params, &data, &size), "packing the mesh (too many vertices for one tile?)");

  auto impl = std::make_unique<Impl>();
  impl->polygons = polygons->npolys;
  impl->mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. Until then it is still ours,
  // so a refusal has to free it here.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw NavMeshError("navigation mesh: Detour refused the mesh");
  }
  impl->query.reset(dtAllocNavMeshQuery());
  step(impl->query && dtStatusSucceed(impl->query->init(impl->mesh.get(), kMaxQueryNodes)), "the path query");
  impl->crowd.reset(dtAllocCrowd());
  // The crowd also derives from this radius how far it looks for ground when an agent is added. An
  // agent of radius 0.2 would give 0.4, so the floor makes it 0.5.
  step(impl->crowd && impl->crowd->init(settings.maxAgents, std::max(0.5f, settings.agentRadius * 2.0f),
                                        impl->mesh.get()),
       "the crowd");
  // The cheapest of DetourCrowd's sampling patterns: a crowd of small figures needs no finer.
  dtObstacleAvoidanceParams avoidance = *impl->crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 1;
  avoidance.adaptiveDepth = 1;
  impl->crowd->setObstacleAvoidanceParams(0, &avoidance);
  // One slot for each place in the crowd, so a crowd index is always a valid subscript; null marks
  // a free place.
  impl->agents.assign(static_cast<size_t>(settings.maxAgents), nullptr);
  // Slot 0 has to stand for all areas: AddAgent's zeroed parameters start on it and FilterIndex
  // falls back to it.
  impl->filterMasks.push_back(kAllAreas);
  *impl->crowd->getEditableFilter(0) = FilterFor(kAllAreas);
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {
  // Meshes may be built on a worker while the loading screen plays.
  static std::atomic<uint64_t> serials = 0;
  // Tells this mesh from an earlier one that lay at the same address; UpdateAgents compares it
  // along with the pointer. The first serial is 1.
  _serial = ++serials;
}

NavMesh::~NavMesh() {
  if (s_current == this) s_current = nullptr;
  // Agents may outlive the mesh, so those enrolled lose their pointer and index here and can join
  // another mesh later.
  for (NavMeshAgent* agent : _impl->agents) {
    if (!agent) continue;
    agent->_mesh = nullptr;
    agent->_crowdIndex = -1;
  }
}

// Returns true for a partial path as well, so a caller who needs to arrive must look at the
// status. On false the path is left empty.
bool NavMesh::CalculatePath(Vector3 source, Vector3 target, uint32_t areaMask, NavMeshPath& path) const {
  path.Clear();
  ++_pathQueries;
  const dtQueryFilter filter = FilterFor(areaMask);
  const float extents[3] = {kQueryExtent, kQueryExtent, kQueryExtent};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  // Each end snaps to the nearest polygon the mask allows. With no polygon in reach the reference
  // stays 0 and the point is not usable, hence the test before the search.
  _impl->query->findNearestPoly(Raw(source), extents, &filter, &startRef, start);
  _impl->query->findNearestPoly(Raw(target), extents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPathPolygons];
  int count = 0;
  const dtStatus found =
      _impl->query->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolygons);
  if (dtStatusFailed(found) || count == 0) return false;
  // A path cut short by the buffer or the node limit does not end on the target's polygon, so it
  // counts as partial like one to ground that cannot be reached.
  const bool complete = polys[count - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
  // Moves the end onto the last polygon reached, so the final corner lies on ground the path
  // really gets to.
  if (polys[count - 1] != endRef) _impl->query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
  float corners[kMaxPathPolygons * 3];
  int cornerCount = 0;
  // Pulls the run of polygons straight into corners, the first of which is the start itself.
  _impl->query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount,
                                 kMaxPathPolygons);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromRaw(&corners[i * 3]));
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance, uint32_t areaMask) const {
  const dtQueryFilter filter = FilterFor(areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  _impl->query->findNearestPoly(Raw(position), extents, &filter, &ref, nearest);
  if (!ref) return std::nullopt;
  // Detour picks among the polygons whose bounds meet the box, and the nearest point of such a polygon
  // may still lie outside the box (beside a hole in the areas, say).
  const Vector3 found = FromRaw(nearest);
  const Vector3 offset = found - position;
  // The limit holds on each axis, not for the distance: with a maxDistance of 1 an offset of (0.9,
  // 0, 0.9) passes, though it is about 1.27 long.
  if (std::abs(offset.x) > maxDistance || std::abs(offset.y) > maxDistance ||
      std::abs(offset.z) > maxDistance)
    return std::nullopt;
  return found;
}

std::optional<int32_t> NavMesh::AreaAt(Vector3 position) const {
  const dtQueryFilter filter = FilterFor(kAllAreas);
  const float extents[3] = {0.5f, 0.5f, 0.5f};
  dtPolyRef ref = 0;
  float nearest[3];
  _impl->query->findNearestPoly(Raw(position), extents, &filter, &ref, nearest);
  unsigned char area = 0;
  // The mesh stores the game's own area ids, since Build took the shift off before packing, so the
  // value goes out as it is.
  if (!ref || dtStatusFailed(_impl->mesh->getPolyArea(ref, &area))) return std::nullopt;
  return area;
}

int NavMesh::PolygonCount() const {
  return _impl->polygons;
}

int NavMesh::AgentCount() const {
  return _impl->agentCount;
}

int NavMesh::AddAgent(NavMeshAgent& agent) {
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  // The agent enters with no speed; ApplyParameters sets the real one once it has its place.
  params.maxSpeed = 0.0f;
  params.collisionQueryRange = 0.01f;
  params.pathOptimizationRange = agent.radius * 30.0f;
  const int index = _impl->crowd->addAgent(Raw(agent.transform().Position()), &params);
  if (index < 0) return -1;
  // The crowd can give a place to an agent that found no ground near it. Such a place is handed
  // back, so it does not use up the crowd's capacity.
  if (_impl->crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
    _impl->crowd->removeAgent(index);
    return -1;
  }
  _impl->agents[static_cast<size_t>(index)] = &agent;
  ++_impl->agentCount;
  // Set before ApplyParameters, which finds the crowd's agent by this index.
  agent._crowdIndex = index;
  ApplyParameters(agent);
  return index;
}

// An index of -1 or an empty place is ignored, so agents that never got into the crowd may be
// passed too. The agent's own fields are left to the caller.
void NavMesh::RemoveAgent(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _impl->agents.size() ||
      !_impl->agents[static_cast<size_t>(index)])
    return;
  _impl->crowd->removeAgent(index);
  _impl->agents[static_cast<size_t>(index)] = nullptr;
  --_impl->agentCount;
}

void NavMesh::ApplyParameters(NavMeshAgent& agent) {
  // Starts from the parameters in force, so radius and height stay as AddAgent gave them.
  dtCrowdAgentParams params = _impl->crowd->getAgent(agent._crowdIndex)->params;
  // A stopped agent keeps its place and target and just may not move; a negative speed counts as
  // none.
  params.maxSpeed = agent.isStopped ? 0.0f : std::max(0.0f, agent.speed);
  params.maxAcceleration = agent.acceleration;
  // Agents steer from corner to corner of a path already pulled straight, so the crowd's own
  // shortcuts (visibility and topology) would find nothing and cost a query each.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS;
  if (agent.obstacleAvoidance) {
    params.updateFlags |= DT_CROWD_SEPARATION;
    if (agent._hasNeighbours) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.separationWeight = 1.0f;
    // Neighbours are looked for within four radii: 1.2 units for a radius of 0.3.
    params.collisionQueryRange = agent.radius * 4.0f;
  } else {
    // Out of everyone's sight, so nobody steers round it and it pushes nobody aside.
    params.separationWeight = 0.0f;
    params.collisionQueryRange = 0.01f;
  }
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = static_cast<unsigned char>(_impl->FilterIndex(agent.areaMask));
  _impl->crowd->updateAgentParameters(agent._crowdIndex, &params);
  // Keeps what the crowd was told, so UpdateAgents can see a change and skip the update otherwise.
  agent._appliedSpeed = agent.speed;
  agent._appliedAvoidance = agent.obstacleAvoidance;
  agent._appliedStopped = agent.isStopped;
  agent._appliedNeighbours = agent._hasNeighbours;
}

void NavMesh::RequestTarget(NavMeshAgent& agent, Vector3 target) {
  const dtQueryFilter* filter =
      _impl->crowd->getFilter(_impl->crowd->getAgent(agent._crowdIndex)->params.queryFilterType);
  const float extents[3] = {kQueryExtent, kQueryExtent, kQueryExtent};
  dtPolyRef ref = 0;
  float nearest[3];
  // Searches with the agent's own filter, so the target lies on ground it may walk. With none in
  // reach, the target it had stays.
  _impl->query->findNearestPoly(Raw(target), extents, filter, &ref, nearest);
  if (ref) _impl->crowd->requestMoveTarget(agent._crowdIndex, ref, nearest);
}

void NavMesh::ResetTarget(int index) {
  _impl->crowd->resetMoveTarget(index);
}

bool NavMesh::TargetPending(int index) const {
  const unsigned char state = _impl->crowd->getAgent(index)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavMesh::UpdateAgents(float deltaTime) {
  dtCrowd& crowd = *_impl->crowd;
  // The crowd steers at most kSteeringHz times a second; the frames between move every agent on at
  // the velocity it was given, which a figure a few pixels tall cannot tell from steering.
  _sinceSteering += deltaTime;
  // If kSteeringHz were 10 and frames took 0.03 s, three frames would coast and the fourth would
  // steer with the whole 0.12 s. The very first call always steers, as no agent has been enrolled
  // or given a velocity yet.
  if (_steered && _sinceSteering < 1.0f / kSteeringHz) {
    for (NavMeshAgent* agent : _impl->agents) {
      // Coasting moves only the transform. The crowd keeps its own position, which replaces this
      // one at the next steering.
      if (agent) agent->transform().SetPosition(agent->transform().Position() + agent->_velocity * deltaTime);
    }
    return;
  }
  const float steps = _sinceSteering;
  _sinceSteering = 0.0f;
  _steered = true;
  for (NavMeshAgent* agent : NavMeshAgent::Enabled()) {
    // Enrolment happens here, for an agent new to this mesh or coming from another one. The corner
    // counts as unsent, since this crowd has not heard of it.
    if (agent->_mesh != this || agent->_meshSerial != _serial) {
      if (agent->_mesh) agent->_mesh->RemoveAgent(agent->_crowdIndex);
      agent->_mesh = this;
      agent->_meshSerial = _serial;
      agent->_targetSent = false;
      agent->_crowdIndex = -1;
      AddAgent(*agent);
    }
    if (agent->_crowdIndex < 0) continue;
    // Steering round the others costs a sampling of velocities an agent; one alone on its stretch of
    // sidewalk has nobody to steer round, so it samples only while others are near.
    agent->_hasNeighbours = crowd.getAgent(agent->_crowdIndex)->nneis > 0;
    // The neighbour count dates from the last crowd update. It matters only with avoidance on, as
    // ApplyParameters ignores it otherwise.
    if (agent->_appliedSpeed != agent->speed || agent->_appliedAvoidance != agent->obstacleAvoidance ||
        agent->_appliedStopped != agent->isStopped ||
        (agent->obstacleAvoidance && agent->_appliedNeighbours != agent->_hasNeighbours)) {
      ApplyParameters(*agent);
    }
    if (agent->_corners.empty()) continue;
    const Vector3 position = FromRaw(crowd.getAgent(agent->_crowdIndex)->npos);
    // Passes over every corner already in reach but never the last, which stays the target. From 0
    // with corners at 0, 0.2 and 5 along a line, the agent heads straight for 5.
    while (agent->_cornerIndex + 1 < agent->_corners.size() &&
           FlatDistance(position, agent->_corners[agent->_cornerIndex]) < kCornerReach) {
      ++agent->_cornerIndex;
      agent->_targetSent = false;
    }
    // Sent once a corner, because each request makes the crowd plan anew.
    if (!agent->_targetSent) {
      RequestTarget(*agent, agent->_corners[agent->_cornerIndex]);
      agent->_targetSent = true;
    }
  }
  // The crowd makes up for the coasted frames by taking all the gathered time in one step.
  crowd.update(steps, nullptr);
  for (NavMeshAgent* agent : _impl->agents) {
    if (!agent) continue;
    const dtCrowdAgent* moved = crowd.getAgent(agent->_crowdIndex);
    // Kept for the frames until the next steering, which move the agent on at this velocity.
    agent->_velocity = FromRaw(moved->vel);
    agent->transform().SetPosition(FromRaw(moved->npos));
    // A velocity near zero has no steady direction, so a slow or standing agent keeps the way it
    // faces. Height is left out, and the turn is about the vertical axis only.
    if (std::hypot(moved->vel[0], moved->vel[2]) > kTurnSpeed) {
      agent->transform().SetRotation(Quaternion::Euler(0, Vector3::YawDegrees(agent->_velocity), 0));
    }
  }
}

}  // namespace platform
