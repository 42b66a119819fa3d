/*
 * Advances a car along the street graph one crossroad at a time and works out the lane point to
 * steer at. The ids of the crossroads behind, ahead and after that shift along at each step, while
 * an index into the exit list decides between following the list and roaming. The first step is
 * handled on its own; later steps and teleports go through HeadOn.
 */
#include "world/roads/VehicleRoute.h"

#include <cmath>

#include "platform/RandomStream.h"

namespace brickvale {

using platform::Vector3;

std::string VehicleRoute::CheckExitPoints(const std::vector<int32_t>& exitPoints, const RoadSystem& roads) {
  // The first step reads the first two ids at once.
  if (exitPoints.size() < 2) return "needs at least two exit crossroads";
  for (int32_t id : exitPoints) {
    const RoadSystem::Crossroad* crossroad = roads.CrossroadByID(id);
    if (!crossroad) return "exit crossroad " + std::to_string(id) + " is not on the road graph";
    // Passed as its own previous, so the result is empty only when no neighbour exists at all.
    if (roads.PossibleNextCrossroads(*crossroad, *crossroad).empty()) {
      return "exit crossroad " + std::to_string(id) + " has no road";
    }
  }
  return {};
}

bool VehicleRoute::SetNextCross(const RoadSystem& roads) {
  // Still parked: there is no crossroad behind yet, so the target is the first exit shifted into
  // the lane towards the second. Nothing is written until both are found.
  if (_currentExitPoint == -1) {
    if (parkingExitPoints.size() < 2) return false;
    const RoadSystem::Crossroad* current = roads.CrossroadByID(parkingExitPoints[0]);
    const RoadSystem::Crossroad* next = roads.CrossroadByID(parkingExitPoints[1]);
    if (!current || !next) return false;
    _currentExitPoint = 0;
    _currentCrossId = current->cross_id;
    _nextCrossId = next->cross_id;
    _destinationPoint = current->position + roads.Offset(*current, *next);
    return true;
  }
  // Past the crossroad chosen before, when there is one.
  const bool onward = _nextCrossId >= 0;
  // With exits 4 and 7, the first step heads for 4 with 7 next. This one makes 4 the previous and
  // 7 the current, and the index reaches 1, the end of the list, so the next crossroad is drawn at
  // random.
  return HeadOn(roads, _currentExitPoint + 1, onward ? _currentCrossId : _previousCrossId,
                onward ? _nextCrossId : _currentCrossId);
}

bool VehicleRoute::Teleport(const RoadSystem& roads, int32_t previousCrossId, int32_t currentCrossId) {
  // The last index of the list makes ChooseNextCross roam at once.
  return HeadOn(roads, static_cast<int32_t>(parkingExitPoints.size()) - 1, previousCrossId, currentCrossId);
}

bool VehicleRoute::HeadOn(const RoadSystem& roads, int32_t exitPoint, int32_t previous, int32_t current) {
  // Worked on a copy, so a step the graph cannot serve leaves the car where it was heading.
  VehicleRoute placed = *this;
  placed._currentExitPoint = exitPoint;
  placed._previousCrossId = previous;
  placed._currentCrossId = current;
  // The choice reads the fields set above, and the destination needs the chosen id, so this order
  // matters.
  if (!placed.ChooseNextCross(roads, placed._nextCrossId) ||
      !CalculateDestinationPoint(roads, previous, current, placed._nextCrossId, placed._destinationPoint)) {
    return false;
  }
  *this = placed;
  return true;
}

bool VehicleRoute::ChooseNextCross(const RoadSystem& roads, int32_t& next) const {
  // The size is made signed first, so an empty list gives -1 instead of wrapping round to a huge
  // number.
  if (_currentExitPoint < static_cast<int32_t>(parkingExitPoints.size()) - 1) {
    next = parkingExitPoints[static_cast<size_t>(_currentExitPoint + 1)];
    return roads.CrossroadByID(next) != nullptr;
  }
  const auto candidates = roads.PossibleNextCrossroads(_currentCrossId, _previousCrossId);
  if (candidates.empty()) return false;
  next = candidates[static_cast<size_t>(
                        platform::RandomStream::Movers().Range(0, static_cast<int>(candidates.size())))]
             ->cross_id;
  return true;
}

bool VehicleRoute::CalculateDestinationPoint(const RoadSystem& roads, int32_t previousId, int32_t currentId,
                                             int32_t nextId, Vector3& destination) const {
  const RoadSystem::Crossroad* previous = roads.CrossroadByID(previousId);
  const RoadSystem::Crossroad* current = roads.CrossroadByID(currentId);
  const RoadSystem::Crossroad* next = roads.CrossroadByID(nextId);
  if (!previous || !current || !next) return false;
  const Vector3 arriving = roads.Offset(*previous, *current);
  const Vector3 leaving = roads.Offset(*current, *next);
  const Vector3 sum = arriving + leaving;
  // For an offset of 2 the limit is 2.4. Straight on along z the sum is (4, 0, 0), over the limit;
  // a right turn gives (2, 0, -2), the lane corner; turning back cancels to zero, the centre.
  const float limit = std::abs(roads.offset * 1.2f);
  // Straight on, the two offsets add up to twice the lane's: aim at the lane before the crossing.
  if (std::abs(sum.x) > limit || std::abs(sum.z) > limit) {
    destination = current->position + arriving;
  } else {
    destination = current->position + sum;
  }
  return true;
}

}  // namespace brickvale
