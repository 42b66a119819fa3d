#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector3.h"

namespace brickvale {

// The city's street graph: crossroads joined by two-way roads, and the lane offset cars keep to the
// right of a road's middle line. Cars have no destination: they pick their next crossroad among the
// neighbours of the one they reach (see VehicleRoute), so the graph only answers local questions and
// a linear scan over the small city graphs is enough. Ids are the map's road node ids.
class RoadSystem {
 public:
  struct Crossroad {
    Crossroad() = default;
    Crossroad(platform::Vector3 crossPosition, int32_t id) : cross_id(id), position(crossPosition) {}
    int32_t cross_id = 0;
    platform::Vector3 position;
  };
  // Undirected: each way along it has its own lane.
  struct Road {
    Road() = default;
    Road(const Crossroad& cross1, const Crossroad& cross2, int32_t id)
        : road_id(id), cross1_id(cross1.cross_id), cross2_id(cross2.cross_id) {}
    int32_t road_id = 0;
    int32_t cross1_id = 0;
    int32_t cross2_id = 0;
  };

  std::vector<Crossroad> crossroadList;
  std::vector<Road> roadList;
  // From a road's middle line to its lane; positive puts the lane on the right of the way of travel.
  float offset = 0.0f;

  // The first crossroad with that id, or nullptr for an id the graph does not hold.
  const Crossroad* CrossroadByID(int32_t id) const;
  // The crossroads a car at `crossroad` may drive to next, in list order, without `previous` unless it
  // is the only one: at a dead end the car turns back.
  std::vector<const Crossroad*> PossibleNextCrossroads(const Crossroad& crossroad,
                                                       const Crossroad& previous) const;
  // The same by ids; empty when either id is not in the graph.
  std::vector<const Crossroad*> PossibleNextCrossroads(int32_t crossId, int32_t previousId) const;
  // The lane's sideways offset for travel from `start` to `end`: `offset` long, to the right.
  platform::Vector3 Offset(const Crossroad& start, const Crossroad& end) const;
  std::vector<const Crossroad*> CrossroadsByRoad(const Road& road) const;

  // The map editor's operations; the running game never changes its graph.
  void FirstCrossroad();
  // A new crossroad one unit east of `currentCrossroad`, joined to it by a new road.
  void AddCrossroad(const Crossroad& currentCrossroad);
  void ConnectCrossroads(const Crossroad& cross1, const Crossroad& cross2);
  void DeleteRoad(const Road& road);
  // The crossroad and every road that ends at it.
  void DeleteCrossroad(const Crossroad& crossroad);
  // The largest id plus one; 0 for an empty list.
  int32_t NextCrossID() const;
  int32_t NextRoadID() const;
};

}  // namespace brickvale
