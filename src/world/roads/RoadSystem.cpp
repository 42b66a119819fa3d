/*
 * Answers the street graph's local questions by scanning its two lists, and edits those lists for
 * the map editor. Roads name their ends by id, not by pointer, so they stay valid when the
 * crossroad list grows. The crossroad pointers handed out point into that list and hold only until
 * it changes.
 */
#include "world/roads/RoadSystem.h"

#include <algorithm>

namespace brickvale {

using platform::Vector3;

const RoadSystem::Crossroad* RoadSystem::CrossroadByID(int32_t id) const {
  for (const Crossroad& crossroad : crossroadList) {
    if (crossroad.cross_id == id) return &crossroad;
  }
  return nullptr;
}

std::vector<const RoadSystem::Crossroad*> RoadSystem::PossibleNextCrossroads(
    const Crossroad& crossroad, const Crossroad& previous) const {
  // Two roads between the same pair name the neighbour twice; only presence matters below.
  std::vector<int32_t> ids;
  for (const Road& road : roadList) {
    if (road.cross1_id == crossroad.cross_id) ids.push_back(road.cross2_id);
  }
  for (const Road& road : roadList) {
    if (road.cross2_id == crossroad.cross_id) ids.push_back(road.cross1_id);
  }
  std::vector<const Crossroad*> candidates;
  // Walking the crossroads instead of the ids gives list order and drops ids the graph does not
  // hold.
  for (const Crossroad& candidate : crossroadList) {
    if (std::find(ids.begin(), ids.end(), candidate.cross_id) != ids.end()) candidates.push_back(&candidate);
  }
  // With neighbours 1 and 2 and previous 1, only 2 is left; a lone neighbour 1 stays, so the car
  // can turn back.
  if (candidates.size() > 1) {
    std::erase_if(candidates, [&](const Crossroad* c) { return c->cross_id == previous.cross_id; });
  }
  return candidates;
}

std::vector<const RoadSystem::Crossroad*> RoadSystem::PossibleNextCrossroads(int32_t crossId,
                                                                             int32_t previousId) const {
  const Crossroad* crossroad = CrossroadByID(crossId);
  const Crossroad* previous = CrossroadByID(previousId);
  if (!crossroad || !previous) return {};
  return PossibleNextCrossroads(*crossroad, *previous);
}

Vector3 RoadSystem::Offset(const Crossroad& start, const Crossroad& end) const {
  // `d` points back against the travel, and `p` is `d` turned a quarter about the up axis. From
  // (0, 0, 0) to (0, 0, 10), `d` is (0, 0, -10) and `p` is (10, 0, 0), so an offset of 2 gives (2,
  // 0, 0).
  const Vector3 d = start.position - end.position;
  const Vector3 p{-d.z, 0.0f, d.x};
  const float length = p.Magnitude();
  // Ends at the same place have no direction, and the division below would be by zero.
  if (length == 0.0f) return {};
  return p * (offset / length);
}

std::vector<const RoadSystem::Crossroad*> RoadSystem::CrossroadsByRoad(const Road& road) const {
  std::vector<const Crossroad*> ends;
  for (const Crossroad& crossroad : crossroadList) {
    if (crossroad.cross_id == road.cross1_id || crossroad.cross_id == road.cross2_id)
      ends.push_back(&crossroad);
  }
  return ends;
}

void RoadSystem::FirstCrossroad() {
  crossroadList.emplace_back(Vector3{}, 0);
}

void RoadSystem::AddCrossroad(const Crossroad& currentCrossroad) {
  // Copied first: the append may move the list `currentCrossroad` lives in.
  const Crossroad from = currentCrossroad;
  const Crossroad added(from.position + Vector3{1.0f, 0.0f, 0.0f}, NextCrossID());
  crossroadList.push_back(added);
  roadList.emplace_back(from, added, NextRoadID());
}

void RoadSystem::ConnectCrossroads(const Crossroad& cross1, const Crossroad& cross2) {
  roadList.emplace_back(cross1, cross2, NextRoadID());
}

void RoadSystem::DeleteRoad(const Road& road) {
  // Copied because `road` may be an element of the list, which shifts while it is being erased
  // from.
  const int32_t id = road.road_id;
  std::erase_if(roadList, [id](const Road& r) { return r.road_id == id; });
}

void RoadSystem::DeleteCrossroad(const Crossroad& crossroad) {
  const int32_t id = crossroad.cross_id;
  std::erase_if(roadList, [id](const Road& r) { return r.cross1_id == id; });
  std::erase_if(roadList, [id](const Road& r) { return r.cross2_id == id; });
  std::erase_if(crossroadList, [id](const Crossroad& c) { return c.cross_id == id; });
}

int32_t RoadSystem::NextCrossID() const {
  int32_t next = 0;
  // Gaps are not filled: ids 0 and 5 give 6.
  for (const Crossroad& crossroad : crossroadList) next = std::max(next, crossroad.cross_id + 1);
  return next;
}

int32_t RoadSystem::NextRoadID() const {
  int32_t next = 0;
  for (const Road& road : roadList) next = std::max(next, road.road_id + 1);
  return next;
}

}  // namespace brickvale
