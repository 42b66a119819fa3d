#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "world/roads/RoadSystem.h"

namespace brickvale {

// Where a car is heading on the street graph. It first drives its car park's exit crossroads in
// order, then roams: at every crossroad it picks one of the neighbours at random, never the one it
// came from unless the road ends there. It steers at a lane point of the crossroad ahead: the lane
// corner at a turn, the lane point before the crossing when going straight on, the centre when
// turning back at a dead end.
class VehicleRoute {
 public:
  // The car park's exit crossroads, in driving order; at least two (CheckExitPoints).
  std::vector<int32_t> parkingExitPoints;

  // Empty when the exit list is usable on `roads`, else what is wrong with it.
  static std::string CheckExitPoints(const std::vector<int32_t>& exitPoints, const RoadSystem& roads);

  // One step along the route: onto the first exit crossroad when still parked, else on to the
  // crossroad chosen before, choosing the one after it. False, with the route unchanged, when the
  // graph cannot serve the step (an unknown id, a crossroad without roads).
  bool SetNextCross(const RoadSystem& roads);
  // Puts the car between `previousCrossId` and `currentCrossId` and leaves the exit list behind, so
  // the next choice is a neighbour of where it now stands. False as SetNextCross.
  bool Teleport(const RoadSystem& roads, int32_t previousCrossId, int32_t currentCrossId);

  int32_t CurrentExitPoint() const { return _currentExitPoint; }
  int32_t PreviousCrossId() const { return _previousCrossId; }
  int32_t CurrentCrossId() const { return _currentCrossId; }
  int32_t NextCrossId() const { return _nextCrossId; }
  platform::Vector3 DestinationPoint() const { return _destinationPoint; }

 private:
  // Stands the car between `previous` and `current` at that place of the exit list and chooses
  // where it heads on; false, with nothing changed, when the graph cannot serve it.
  bool HeadOn(const RoadSystem& roads, int32_t exitPoint, int32_t previous, int32_t current);
  bool ChooseNextCross(const RoadSystem& roads, int32_t& next) const;
  bool CalculateDestinationPoint(const RoadSystem& roads, int32_t previous, int32_t current, int32_t next,
                                 platform::Vector3& destination) const;

  int32_t _currentExitPoint = -1;
  int32_t _previousCrossId = 0;
  int32_t _currentCrossId = 0;
  int32_t _nextCrossId = -1;
  platform::Vector3 _destinationPoint;
};

}  // namespace brickvale
