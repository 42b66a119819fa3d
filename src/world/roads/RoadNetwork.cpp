/*
 * Turns a map's road nodes and edges into a street graph, and publishes the city scene's graph
 * through one static pointer.
 */
#include "world/roads/RoadNetwork.h"

namespace brickvale {

RoadSystem RoadNetwork::FromMap(const CityMap& map) {
  RoadSystem roads;
  roads.offset = static_cast<float>(map.LaneOffset);
  for (const CityMap::RoadNode& node : map.RoadNodes) {
    roads.crossroadList.emplace_back(
        platform::Vector3{static_cast<float>(node.Position.X), 0.0f, static_cast<float>(node.Position.Z)},
        node.Id);
  }
  int32_t roadId = 0;
  for (const CityMap::RoadEdge& edge : map.RoadEdges) {
    RoadSystem::Road road;
    road.road_id = roadId++;
    road.cross1_id = edge.From;
    road.cross2_id = edge.To;
    roads.roadList.push_back(road);
  }
  return roads;
}

void RoadNetwork::Awake() {
  instance = this;
}

void RoadNetwork::OnDestroy() {
  // Another network may have published itself since, and its pointer must outlive this one.
  if (instance == this) instance = nullptr;
}

}  // namespace brickvale
